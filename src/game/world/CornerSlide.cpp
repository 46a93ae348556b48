#include "game/world/CornerSlide.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace App::scripts::Player {
namespace {

constexpr float kPixel = 1.0f / 16.0f;
// Nearer than this the physics would make contact, and catch the body on an edge it only grazes.
constexpr float kClearance = 0.025f;
// How far to the side an opening is looked for.
constexpr float kReach = 0.5f;
// A walk whose sideways part is at most this share of its main part goes along one axis.
constexpr float kMostlyOneAxis = 0.5f;

}  // namespace

std::optional<engine::Vec2> CornerSlide(const engine::Collider2D& body, engine::Vec2 move) {
  const bool horizontal = std::fabs(move.x) >= std::fabs(move.y);
  const float along = horizontal ? move.x : move.y;
  const float across = horizontal ? move.y : move.x;
  if (along == 0.0f || std::fabs(across) > kMostlyOneAxis * std::fabs(along)) return std::nullopt;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
  const float forward = along > 0.0f ? kPixel : -kPixel;
  const engine::Vec2 ahead = horizontal ? engine::Vec2{forward, 0.0f} : engine::Vec2{0.0f, forward};
  const auto blocked = [&](engine::Vec2 shift) { return physics.Blocked(body, shift, kClearance); };
  if (!blocked(ahead)) return std::nullopt;
  const engine::Vec2 side = horizontal ? engine::Vec2{0.0f, 1.0f} : engine::Vec2{1.0f, 0.0f};
  // Where both sides open as near, the side the walk leans to wins.
  const float first = across < 0.0f ? -1.0f : 1.0f;
  bool closed[2] = {false, false};
  for (float offset = kPixel; offset <= kReach + 1e-4f; offset += kPixel) {
    for (int i = 0; i < 2; ++i) {
      if (closed[i]) continue;
      const engine::Vec2 step = side * ((i == 0 ? first : -first) * offset);
      // Only a way open all along the side, a pixel back from what blocks ahead, leads to the opening.
      if (blocked(step - ahead)) {
        closed[i] = true;
        continue;
      }
      if (blocked(step + ahead)) continue;
      // A pixel further in, where the opening allows, so the body passes clear of its edge.
      const engine::Vec2 inside = step + side * ((i == 0 ? first : -first) * kPixel);
      return blocked(inside - ahead) || blocked(inside + ahead) ? step : inside;
    }
  }
  return std::nullopt;
}

}  // namespace App::scripts::Player
