#include "game/effects/MovieFadeManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

namespace App::scripts::System {

void MovieFadeManager::BindOverlay() {
  if (_ImageUp == nullptr || _ImageDown == nullptr) {
    throw std::logic_error("MovieFadeManager on '" + gameObject().name() + "' needs both bar images");
  }
}

void MovieFadeManager::ShowOverlay(bool shown) {
  _ImageUp->setEnabled(shown);
  _ImageDown->setEnabled(shown);
}

void MovieFadeManager::PaintOverlay(engine::Color color) {
  _ImageUp->setColor(color);
  _ImageDown->setColor(color);
}

void MovieFadeManager::EnterFadeOut() { ShowOverlay(true); }

}  // namespace App::scripts::System
