/*
 * Shows the fade on a single image by switching it on or off and setting its colour.
 */
#include "game/effects/FadeManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

namespace App::scripts::System {

void FadeManager::BindOverlay() {
  if (Image_ == nullptr) throw std::logic_error("FadeManager on '" + gameObject().name() + "' has no overlay image");
}

void FadeManager::ShowOverlay(bool shown) { Image_->setEnabled(shown); }

void FadeManager::PaintOverlay(engine::Color color) { Image_->setColor(color); }

void FadeManager::EnterFadeOut() {
  // StepFade skips the frame a fade begins in, so the full colour is set here.
  ShowOverlay(true);
  PaintOverlay(Color_.WithAlpha(1.0f));
}

}  // namespace App::scripts::System
