/*
 * Rescales a stick by its length, not per axis.
 */
#include "engine/input/StickDeadZone.h"

#include <algorithm>

namespace engine {

Vec2 ApplyStickDeadZone(Vec2 stick, float deadZone) {
  const float length = stick.Length();
  if (length <= deadZone || length == 0.0f) return {};
  // With deadZone 0.2, length 0.6 gives 0.4 / 0.8 = 0.5.
  const float travel = (std::min(length, 1.0f) - deadZone) / (1.0f - deadZone);
  return stick / length * travel;
}

}  // namespace engine
