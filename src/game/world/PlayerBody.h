#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace App::scripts::Anim2D {
class Anim2DBehavior;
}

namespace App::scripts::Player {

// Picks the player's walking animation (and its reflection's) from the
// direction of travel. The player's list is ordered down, left, up, right;
// the reflection's list is addressed up, right, down, left for the same
// directions, since the mirror shows the player from the other side.
class PlayerBody : public engine::Component {
 public:
  static constexpr float kWalkScale = 10.0f;
  static constexpr float kIdleScale = 1.0f;

  // The way the player faces, numbered as the player's list.
  enum class Direction { Down = 0, Left = 1, Up = 2, Right = 3 };

  // Without a given animation, the one on this object or a child plays.
  void Awake() override;
  void Move(engine::Vec2 move);
  Direction Facing() const { return facing_; }
  // Turns the player (and the reflection) without walking.
  void Face(Direction direction);

  void SetAnim2D(Anim2D::Anim2DBehavior* anim) { Anim2D_ = anim; }
  // May stay null: then there is no reflection to drive.
  void SetMirrorAnim2D(Anim2D::Anim2DBehavior* anim) { MirrorAnim2D_ = anim; }

 private:
  Anim2D::Anim2DBehavior* Anim2D_ = nullptr;
  Anim2D::Anim2DBehavior* MirrorAnim2D_ = nullptr;
  Direction facing_ = Direction::Down;
};

}  // namespace App::scripts::Player
