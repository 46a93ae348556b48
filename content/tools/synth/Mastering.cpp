#include "synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "synth/Levels.h"

namespace synth {
namespace {

// The limiter takes a little off the loudest parts, so the gain is corrected a
// few times until the result meets the target.
constexpr int kGainPasses = 4;
constexpr double kCloseEnoughDb = 0.05;

double Loudness(std::span<const float> samples, LoudnessMeasure measure) {
  return measure == LoudnessMeasure::Average ? RmsDb(samples) : MomentaryDb(samples);
}

std::size_t LimitInto(std::span<const float> input, double gainDb, std::vector<float>& output) {
  const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
  std::size_t limited = 0;
  output.resize(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    const float scaled = input[i] * gain;
    if (std::abs(scaled) > kLimiterKnee) ++limited;
    output[i] = SoftLimit(scaled);
  }
  return limited;
}

}  // namespace

float SoftLimit(float sample) {
  const float size = std::abs(sample);
  if (size <= kLimiterKnee) return sample;
  const float room = kLimiterCeiling - kLimiterKnee;
  const float bent = kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room);
  return std::copysign(bent, sample);
}

MasteringReport Master(std::span<float> samples, std::size_t measured, LoudnessMeasure measure, double targetDb) {
  const auto stretch = [&](std::span<const float> all) { return all.first(std::min(measured, all.size())); };
  const double original = Loudness(stretch(samples), measure);
  if (original <= kSilenceDb) return {};
  MasteringReport report{targetDb - original, 0};
  std::vector<float> result;
  for (int pass = 1;; ++pass) {
    report.limitedSamples = LimitInto(samples, report.gainDb, result);
    const double miss = targetDb - Loudness(stretch(result), measure);
    if (std::abs(miss) < kCloseEnoughDb || pass == kGainPasses) break;
    report.gainDb += miss;
  }
  std::copy(result.begin(), result.end(), samples.begin());
  return report;
}

}  // namespace synth
