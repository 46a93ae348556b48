#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Vec2 point;
  // Surface normal at the hit; a ray that starts inside a collider gets the
  // reverse of its direction.
  Vec2 normal;
  float distance = 0.0f;
  Collider2D* collider = nullptr;
};

}  // namespace engine
