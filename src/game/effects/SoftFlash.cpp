#include "game/effects/SoftFlash.h"

#include <algorithm>

namespace App::scripts::System {

float SoftFlash::Step(float wanted, float dt) {
  const float step = kRate * dt;
  // An overlay that runs ahead faster than allowed is a flash: it still rises, softly.
  if (wanted > shown_ + step) pulse_ = std::max(pulse_, std::min(wanted, kMostOfAFlash));
  const float target = std::max(wanted, pulse_);
  shown_ = target > shown_ ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
  if (shown_ >= pulse_) pulse_ = 0.0f;
  return shown_;
}

void SoftFlash::Reset(float wanted) {
  shown_ = wanted;
  pulse_ = 0.0f;
}

}  // namespace App::scripts::System
