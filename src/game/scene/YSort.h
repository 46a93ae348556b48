#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
class WorldDrawable;
}  // namespace engine

namespace App::scripts::System {

// Top-down depth: the sprite on this object is drawn in front of whatever
// stands higher up the screen. Its sorting order follows the world y of
// its object (or of the object it follows), one step per pixel, and is
// brought up to date after each frame's movement.
class YSort : public engine::Component {
 public:
  static int OrderAt(float worldY);

  void Awake() override;
  void LateUpdate() override;

  // Sorts as `source` stands, `behind` steps further back (a reflection
  // sorts just behind the player it mirrors).
  void Follow(const engine::Transform* source, int behind);

 private:
  void Apply();

  engine::WorldDrawable* Drawable_ = nullptr;
  const engine::Transform* Source_ = nullptr;
  int Behind_ = 0;
};

}  // namespace App::scripts::System
