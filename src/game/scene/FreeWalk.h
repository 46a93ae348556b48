#pragma once
#include "engine/core/Component.h"

namespace App::scripts::System {

// Drives the game scene: on the first frame (once every gimmick has
// registered) the saved flags are restored and the world selects its states;
// from then on the player walks by the keyboard and pad axes every frame.
class FreeWalk : public engine::Component {
 public:
  void Update() override;

 private:
  bool IsRestored_ = false;
};

}  // namespace App::scripts::System
