#include "game/effects/FadeManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

namespace App::scripts::System {

void FadeManager::BindOverlay() {
  if (_Image == nullptr) throw std::logic_error("FadeManager on '" + gameObject().name() + "' has no overlay image");
}

void FadeManager::ShowOverlay(bool shown) { _Image->setEnabled(shown); }

void FadeManager::PaintOverlay(engine::Color color) { _Image->setColor(color); }

void FadeManager::EnterFadeOut() {
  ShowOverlay(true);
  PaintOverlay(_Color.WithAlpha(1.0f));
}

}  // namespace App::scripts::System
