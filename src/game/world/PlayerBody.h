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

  // Without a given animation, the one on this object or a child plays.
  void Awake() override;
  void Move(engine::Vec2 move);
  // The way the player looks, as a unit vector down, left, up or right: the
  // walking animation shown, so a pose an event gave counts too.
  engine::Vec2 LookDirection() const;

  void SetAnim2D(Anim2D::Anim2DBehavior* anim) { Anim2D_ = anim; }
  // May stay null: then there is no reflection to drive.
  void SetMirrorAnim2D(Anim2D::Anim2DBehavior* anim) { MirrorAnim2D_ = anim; }

 private:
  Anim2D::Anim2DBehavior* Anim2D_ = nullptr;
  Anim2D::Anim2DBehavior* MirrorAnim2D_ = nullptr;
};

}  // namespace App::scripts::Player
