#pragma once
#include "engine/core/Math.h"

namespace engine {

// The mouse or one finger. Positions are window pixels, top-left origin, y down.
struct PointerState {
  // Fingers get ids from 1 up (the lowest free one); the mouse is always 0.
  static constexpr int kMouseId = 0;

  int id = kMouseId;
  Vec2 position;
  bool held = false;
  bool pressed = false;
  bool released = false;

  bool isMouse() const { return id == kMouseId; }
};

}  // namespace engine
