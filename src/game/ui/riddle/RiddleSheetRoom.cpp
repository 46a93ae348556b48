/*
 * Moves a sheet's paper and shadow together between their home and a given place. Setup must come
 * first, as it records both homes; every later move is reckoned from these and not from the
 * current position, so repeated moves do not add up.
 */
#include "game/ui/riddle/RiddleSheetRoom.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {
namespace {

// Half of the 1920 by 1080 canvas. A centre of (700, 600) becomes an offset of (-260, 60) from the
// middle.
constexpr engine::Vec2 kCanvasCentre{960.0f, 540.0f};

}  // namespace

void RiddleSheetRoom::Setup(engine::GameObject& paper, engine::GameObject& shadow, float textSize) {
  Paper_ = UiKit::RefTo(*paper.GetComponent<engine::RectTransform>());
  Shadow_ = UiKit::RefTo(*shadow.GetComponent<engine::RectTransform>());
  PaperHome_ = Paper_->anchoredPosition();
  ShadowHome_ = Shadow_->anchoredPosition();
  TextSize_ = textSize;
}

engine::Vec2 RiddleSheetRoom::PaperSize() const { return Paper_ ? Paper_->sizeDelta() : engine::Vec2{}; }

void RiddleSheetRoom::PlaceAt(engine::Vec2 centre, float scale) {
  if (Paper_ && Shadow_) Place(centre - kCanvasCentre, scale);
}

void RiddleSheetRoom::PlaceHome() {
  if (Paper_ && Shadow_) Place({}, 1.0f);
}

void RiddleSheetRoom::Place(engine::Vec2 offset, float scale) {
  // Both are centred on the screen at home; the shadow keeps its offset in the paper's proportion.
  Paper_->setAnchoredPosition(PaperHome_ + offset);
  // At scale 0.5 a shadow 8 units off the paper's centre lies 4 units off.
  Shadow_->setAnchoredPosition(PaperHome_ + offset + (ShadowHome_ - PaperHome_) * scale);
  for (engine::RectTransform* part : {Paper_.get(), Shadow_.get()})
    part->gameObject().transform().setLocalScale({scale, scale});
}

}  // namespace App::scripts::UI
