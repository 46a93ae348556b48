/*
 * Shows the sprites of _SpriteList in list order on its object's UiImage, moving on one each time
 * the timer runs out.
 */
#include "game/ui/MessageWindowRndImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

namespace App::scripts::UI {

void MessageWindowRndImage::Start() { _Image = gameObject().GetComponent<engine::UiImage>(); }

void MessageWindowRndImage::Update() {
  if (_Image == nullptr || _SpriteList.empty() || !_Timer.UpdateTimer()) return;
  // Three sprites give 0, 1, 2, 0; the empty list has already returned, so the divisor is not
  // zero.
  rnd = (rnd + 1) % static_cast<int>(_SpriteList.size());
  _Image->setSprite(_SpriteList[static_cast<std::size_t>(rnd)]);
  _Timer.ResetTimerForLoop();
}

}  // namespace App::scripts::UI
