#pragma once
#include "game/effects/FadeBehaviour.h"
#include "game/effects/SoftFlash.h"

namespace engine {
class UiImage;
}

namespace App::scripts::System {

// The full-screen colour overlay every scene cut, flash and ending transition
// goes through, drawn above the game and its windows and switched off while
// nothing is shown. A fade-out always starts from the full colour.
//
// With flashes reduced (ReduceFlashing.h), a light overlay is shown through
// SoftFlash: the fades keep their timing and callbacks, only what the screen
// shows of them is softened.
class FadeManager : public FadeBehaviour<FadeManager> {
 public:
  // After the frame's fades have stepped: the softened overlay follows them.
  void LateUpdate() override;

  void SetImage(engine::UiImage* image) { Image_ = image; }
  engine::UiImage* Image() const { return Image_; }

 private:
  void BindOverlay() override;
  void ShowOverlay(bool shown) override;
  void PaintOverlay(engine::Color color) override;
  void EnterFadeOut() override;

  // Whether the overlay shown now goes through the soft flash.
  bool IsSoftened() const;

  engine::UiImage* Image_ = nullptr;
  // What the fades ask the overlay to show.
  engine::Color Wanted_ = engine::Color::Clear();
  bool WantedShown_ = false;
  SoftFlash Soft_;
  bool WasSoftened_ = false;
};

}  // namespace App::scripts::System
