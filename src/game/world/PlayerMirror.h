#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace App::scripts::Anim2D {
class Anim2DBehavior;
}

// Draws the player's reflection in a mirror: the reflection's object is the
// player mirrored about the horizontal line through MirrorPos, shown exactly
// while the player is, with the frame the player's animation shows.
//
// Mirror must sit on an object other than this component's (a child, say):
// the reflection is hidden by deactivating its object, and this component
// has to keep running to show it again.
class PlayerMirror : public engine::Component {
 public:
  // Runs after the player has moved and animated this frame.
  void LateUpdate() override;

  // A point on the mirror line; only its y is used.
  engine::Vec2 MirrorPos;
  // The reflection's animation; it has IsNoTimer set, so only this component picks its frame.
  App::scripts::Anim2D::Anim2DBehavior* Mirror = nullptr;
  App::scripts::Anim2D::Anim2DBehavior* Player = nullptr;
};
