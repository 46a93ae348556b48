#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
}

namespace App::scripts::Gimmick {
class GimmickController;
}

namespace App::scripts::UI3D {

// The bobbing icon over the object the player can talk to, and the touch spot
// on the screen that lies exactly over it.
class NearIconUI : public engine::Component {
 public:
  // The icon floats this far above the object's position (world units).
  static constexpr engine::Vec3 Offset{0.0f, 0.75f, 0.0f};

  // The icon in the world (a sprite display), hidden until a gimmick is near.
  void SetIcon(engine::GameObject& icon);

  void Open(engine::Vec3 pos);
  void Close();
  bool IsOpen() const;
  // Every walking frame, with the nearest talkable gimmick or null: shows the
  // icon over it and puts the search button on the screen over the icon, or
  // hides both.
  void UpdateIcon(const Gimmick::GimmickController* controller);

 private:
  engine::WeakRef<engine::GameObject> NearIcon_;
};

}  // namespace App::scripts::UI3D
