/*
 * Steps an image through its sprites on a timer that Start arms with the seconds from Setup, so
 * Setup has to come first.
 */
#include "game/ui/kit/Parapara.h"

#include <utility>

#include "engine/render/UiImage.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {

void Parapara::Setup(engine::UiImage& image, std::vector<engine::Sprite> sprites, float seconds) {
  Image_ = UiKit::RefTo(image);
  Splrites_ = std::move(sprites);
  time = seconds;
}

void Parapara::Start() { timer.ResetTimer(time); }

void Parapara::Update() {
  if (Splrites_.empty() || !timer.UpdateTimer()) return;
  timer.ResetTimer();
  // With three pictures the index runs 0, 1, 2, 0; the empty check above prevents a modulo by
  // zero.
  index = (index + 1) % static_cast<int>(Splrites_.size());
  if (engine::UiImage* image = Image_.get()) image->setSprite(Splrites_[static_cast<std::size_t>(index)]);
}

}  // namespace App::scripts::UI
