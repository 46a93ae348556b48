#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/ui/kit/BlinkCurve.h"
#include "game/utility/GameTimer.h"

namespace engine {
class UiImage;
}

namespace App::scripts::UI {

// A white highlight that blinks over a button to draw the eye to it (the
// command button, once a new command can be typed). While on, its opacity
// follows the curve over each period; off, it is fully transparent.
class WhiteMask : public engine::Component {
 public:
  void Setup(engine::UiImage& image, BlinkCurve curve, float period);
  // Stores the state and clears the opacity at once, either way. Switching it
  // on again does not restart the period.
  void SetActive(bool active);
  bool IsOn() const { return IsOn_; }

  void Start() override;
  void Update() override;

 private:
  void SetOpacity(float alpha);

  BlinkCurve Curve_;
  Brindle::Utility::GameTimer timer;
  bool IsOn_ = false;
  float time = 1.0f;
  engine::WeakRef<engine::UiImage> Image_;
};

}  // namespace App::scripts::UI
