#include "game/ui/riddle/RiddleSheetRoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Four art pixels from the screen's top and from the keyboard.
constexpr float kMargin = 4.0f * UiStyle::kArtPixel;
// Right of the left menu's column, whose buttons stay up while the console is.
constexpr float kLeft = 38.0f * UiStyle::kArtPixel;
constexpr engine::Vec2 kCanvas{1920.0f, 1080.0f};

}  // namespace

void RiddleSheetRoom::Setup(engine::GameObject& paper, engine::GameObject& shadow) {
  Paper_ = UiKit::RefTo(*paper.GetComponent<engine::RectTransform>());
  Shadow_ = UiKit::RefTo(*shadow.GetComponent<engine::RectTransform>());
  PaperHome_ = Paper_->anchoredPosition();
  ShadowHome_ = Shadow_->anchoredPosition();
}

void RiddleSheetRoom::MakeRoomAbove(std::optional<float> keyboardTop) {
  if (!Paper_ || !Shadow_) return;
  if (!keyboardTop) {
    Place({});
    return;
  }
  // The paper is centred on the screen at home; its size is a whole number of
  // even art pixels, and so are these edges.
  const engine::Vec2 size = Paper_->sizeDelta();
  const float left = kLeft;
  const float bottom = std::min(*keyboardTop + kMargin, kCanvas.y - kMargin - size.y);
  Place({left + size.x / 2.0f - kCanvas.x / 2.0f, bottom + size.y / 2.0f - kCanvas.y / 2.0f});
}

void RiddleSheetRoom::Place(engine::Vec2 offset) {
  Paper_->setAnchoredPosition(PaperHome_ + offset);
  Shadow_->setAnchoredPosition(ShadowHome_ + offset);
}

}  // namespace App::scripts::UI
