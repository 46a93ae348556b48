/*
 * Steps an image through its sprites on a timer, and waits while it has no image or no sprites.
 */
#include "game/ui/message/MessageWindowRndImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiImage.h"

namespace App::scripts::UI {

void MessageWindowRndImage::Start() { Image_ = gameObject().GetComponent<engine::UiImage>(); }

void MessageWindowRndImage::Update() {
  if (Image_ == nullptr || SpriteList_.empty() || !Timer_.UpdateTimer()) return;
  // With four sprites the index goes 0, 1, 2, 3, 0.
  rnd = (rnd + 1) % static_cast<int>(SpriteList_.size());
  Image_->setSprite(SpriteList_[static_cast<std::size_t>(rnd)]);
  Timer_.ResetTimerForLoop();
}

}  // namespace App::scripts::UI
