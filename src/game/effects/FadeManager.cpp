#include "game/effects/FadeManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"
#include "game/utility/ReduceFlashing.h"

namespace App::scripts::System {

void FadeManager::BindOverlay() {
  if (Image_ == nullptr) throw std::logic_error("FadeManager on '" + gameObject().name() + "' has no overlay image");
}

namespace {

// White and the like: an overlay that brightens the screen.
bool IsLight(engine::Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.5f; }

}  // namespace

bool FadeManager::IsSoftened() const { return IsFlashingReduced() && IsLight(Wanted_); }

void FadeManager::ShowOverlay(bool shown) {
  WantedShown_ = shown;
  if (!IsSoftened()) Image_->setEnabled(shown);
}

void FadeManager::PaintOverlay(engine::Color color) {
  Wanted_ = color;
  if (!IsSoftened()) Image_->setColor(color);
}

void FadeManager::LateUpdate() {
  const float wanted = WantedShown_ ? Wanted_.a : 0.0f;
  if (!IsSoftened()) {
    // Back from a softened overlay (its colour turned dark): show what the fades ask, at once.
    if (std::exchange(WasSoftened_, false)) {
      Image_->setColor(Wanted_);
      Image_->setEnabled(WantedShown_);
    }
    Soft_.Reset(wanted);
    return;
  }
  WasSoftened_ = true;
  const float shown = Soft_.Step(wanted, engine::Time::deltaTime());
  Image_->setColor(Wanted_.WithAlpha(shown));
  Image_->setEnabled(shown > 0.0f);
}

void FadeManager::EnterFadeOut() {
  // StepFade skips the frame a fade begins in, so the full colour is set here.
  ShowOverlay(true);
  PaintOverlay(Color_.WithAlpha(1.0f));
}

}  // namespace App::scripts::System
