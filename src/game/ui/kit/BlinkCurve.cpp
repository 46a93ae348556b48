/*
 * Evaluates a curve from its keys, which must be in rising time order.
 */
#include "game/ui/kit/BlinkCurve.h"

namespace App::scripts::UI {

float BlinkCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& from = keys[i - 1];
    const Key& to = keys[i];
    if (time <= to.time) {
      const float span = to.time - from.time;
      // Between keys (0, 1) and (0.5, 0), time 0.25 gives 1 + (0 - 1) * 0.25 / 0.5 = 0.5.
      return span <= 0.0f ? to.value : from.value + (to.value - from.value) * (time - from.time) / span;
    }
  }
  return keys.back().value;
}

}  // namespace App::scripts::UI
