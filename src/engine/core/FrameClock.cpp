/*
 * Turns the real length of a step into capped and scaled deltas and adds them to running totals,
 * which the Time functions read from the installed clock.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>

#include "engine/core/Service.h"

namespace engine {

void FrameClock::Tick(double realSeconds) {
  const float real = static_cast<float>(std::max(0.0, realSeconds));
  // The cap comes before the scale: with a cap of 1/3 s and a scale of 0.5, a 2 s stall moves the
  // game by 1/6 s.
  unscaledDeltaTime_ = std::min(real, maxDeltaTime_);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
  ++frameCount_;
}

float Time::deltaTime() { return Service<FrameClock>::Get().deltaTime(); }
float Time::unscaledDeltaTime() { return Service<FrameClock>::Get().unscaledDeltaTime(); }
double Time::time() { return Service<FrameClock>::Get().time(); }
double Time::unscaledTime() { return Service<FrameClock>::Get().unscaledTime(); }
std::uint64_t Time::frameCount() { return Service<FrameClock>::Get().frameCount(); }
float Time::timeScale() { return Service<FrameClock>::Get().timeScale(); }
void Time::setTimeScale(float scale) { Service<FrameClock>::Get().setTimeScale(scale); }

}  // namespace engine
