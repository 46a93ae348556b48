#pragma once
#include "engine/core/Component.h"

namespace App::scripts::UI {

// Turns its object about the axis facing the viewer while it is shown: the
// wheel of a "loading" overlay.
class LoadingRotationUI : public engine::Component {
 public:
  // Degrees per second, counter-clockwise.
  float speed = 1.0f;

  void Update() override;
};

}  // namespace App::scripts::UI
