#include "synth/DcBlocker.h"

#include <cmath>
#include <numbers>

#include "synth/SampleRate.h"

namespace synth {
namespace {

// y[n] = x[n] - x[n-1] + pole * y[n-1]
class DcFilter {
 public:
  double Next(double input) {
    output_ = input - input_ + kPole * output_;
    input_ = input;
    return output_;
  }

 private:
  static inline const double kPole = std::exp(-2.0 * std::numbers::pi * kDcCutoffHz / kSampleRate);
  double input_ = 0.0;
  double output_ = 0.0;
};

}  // namespace

void BlockDc(std::span<float> samples, bool loops) {
  DcFilter filter;
  // One time round settles the filter into the loop's steady state (a minute
  // of music is thousands of its time constants).
  if (loops) {
    for (const float sample : samples) filter.Next(sample);
  }
  for (float& sample : samples) sample = static_cast<float>(filter.Next(sample));
}

}  // namespace synth
