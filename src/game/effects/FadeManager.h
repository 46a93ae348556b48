#pragma once
#include "game/effects/FadeBehaviour.h"

namespace engine {
class UiImage;
}

namespace App::scripts::System {

// The full-screen colour overlay every scene cut, flash and ending transition
// goes through, drawn above the game and its windows and switched off while
// nothing is shown. A fade-out always starts from the full colour.
class FadeManager : public FadeBehaviour<FadeManager> {
 public:
  void SetImage(engine::UiImage* image) { Image_ = image; }
  engine::UiImage* Image() const { return Image_; }

 private:
  void BindOverlay() override;
  void ShowOverlay(bool shown) override;
  void PaintOverlay(engine::Color color) override;
  void EnterFadeOut() override;

  engine::UiImage* Image_ = nullptr;
};

}  // namespace App::scripts::System
