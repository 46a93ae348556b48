#pragma once
#include "engine/core/Component.h"

namespace App::scripts::System {

// Drives the game scene: on the first frame (once every gimmick has
// registered) the saved flags are restored, the world selects its states and
// the pad opens; from then on the player walks by the keyboard, gamepad and
// on-screen stick every frame, with the near icon over the object in reach.
class FreeWalk : public engine::Component {
 public:
  void Update() override;

 private:
  void Begin();

  bool IsRestored_ = false;
};

}  // namespace App::scripts::System
