/*
 * Applies each fade change to both bar images alike, so they appear, vanish and change colour
 * together.
 */
#include "game/effects/MovieFadeManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

namespace App::scripts::System {

void MovieFadeManager::BindOverlay() {
  if (ImageUp_ == nullptr || ImageDown_ == nullptr) {
    throw std::logic_error("MovieFadeManager on '" + gameObject().name() + "' needs both bar images");
  }
}

void MovieFadeManager::ShowOverlay(bool shown) {
  ImageUp_->setEnabled(shown);
  ImageDown_->setEnabled(shown);
}

void MovieFadeManager::PaintOverlay(engine::Color color) {
  ImageUp_->setColor(color);
  ImageDown_->setColor(color);
}

// Nothing is painted here, so the bars keep their last colour until StepFade first paints them.
void MovieFadeManager::EnterFadeOut() { ShowOverlay(true); }

}  // namespace App::scripts::System
