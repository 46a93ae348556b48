#pragma once
#include "engine/core/Math.h"

namespace engine {

// What a pointer area's handlers receive.
struct PointerEvent {
  int pointerId = 0;
  Vec2 canvasPosition;  // canvas units, lower-left origin, y up
  Vec2 windowPosition;  // window pixels, top-left origin, y down
};

}  // namespace engine
