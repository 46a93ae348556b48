#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace App::scripts {

// The point at fraction `t` from `from` to `to`, with t held to [0, 1].
inline engine::Vec2 LerpClamped(engine::Vec2 from, engine::Vec2 to, float t) {
  const float c = std::clamp(t, 0.0f, 1.0f);
  return {engine::Lerp(from.x, to.x, c), engine::Lerp(from.y, to.y, c)};
}

}  // namespace App::scripts
