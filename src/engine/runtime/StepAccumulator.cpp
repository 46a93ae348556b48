#include "engine/runtime/StepAccumulator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times measured as exactly one step (vsync, the fixed headless step)
// must give one step, not none now and two later because of rounding.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

StepAccumulator::StepAccumulator(double stepSeconds, int maxStepsPerFrame)
    : step_(stepSeconds), maxSteps_(maxStepsPerFrame) {}

int StepAccumulator::Advance(double realSeconds) {
  carried_ += std::max(0.0, realSeconds);
  const double due = std::floor((carried_ + kRoundingSlack) / step_);
  if (due >= maxSteps_) {
    carried_ = 0.0;
    return maxSteps_;
  }
  carried_ = std::max(0.0, carried_ - due * step_);
  return static_cast<int>(due);
}

}  // namespace engine
