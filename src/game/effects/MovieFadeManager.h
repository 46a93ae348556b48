#pragma once
#include "game/effects/FadeBehaviour.h"

namespace engine {
class UiImage;
}

namespace App::scripts::System {

// The two letterbox bars (top and bottom) that frame scripted camera moves
// like a film. The bars never move; only their opacity changes, and a
// fade-out starts from whatever opacity they show until its first step.
class MovieFadeManager : public FadeBehaviour<MovieFadeManager> {
 public:
  void SetImages(engine::UiImage* up, engine::UiImage* down) {
    ImageUp_ = up;
    ImageDown_ = down;
  }
  engine::UiImage* ImageUp() const { return ImageUp_; }
  engine::UiImage* ImageDown() const { return ImageDown_; }

 private:
  void BindOverlay() override;
  void ShowOverlay(bool shown) override;
  void PaintOverlay(engine::Color color) override;
  void EnterFadeOut() override;

  engine::UiImage* ImageUp_ = nullptr;
  engine::UiImage* ImageDown_ = nullptr;
};

}  // namespace App::scripts::System
