/*
 * Lets keys or a gamepad work the memo pad by switching between two states, tools and pen. Update
 * reads the input and either handles the tools' keys or moves the cursor and draws. The cursor's
 * place goes to the memo manager, which samples it as it would a pointer; this component only
 * starts and ends the strokes.
 */
#include "game/ui/memo/MemoKeyPen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/InputOwner.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiNavigationGroup.h"
#include "game/ui/kit/CancelKeys.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/memo/MemoManager.h"

namespace App::scripts::UI {
namespace {

bool DrawHeld(const engine::Input& input) {
  return input.GetKey(engine::Key::Z) || input.GetKey(engine::Key::Return) || input.GetButton(engine::GamepadButton::A);
}

}  // namespace

void MemoKeyPen::Setup(const Parts& parts) {
  Memo_ = UiKit::RefTo(parts.memo);
  Navigation_ = UiKit::RefTo(parts.navigation);
  Cursor_ = UiKit::RefTo(parts.cursor);
  Help_ = parts.help.weakRef();
}

// The pad opens with its tools, the pen in the middle of the page.
void MemoKeyPen::OnEnable() {
  if (!Memo_) return;
  const engine::Vec2 area = Memo_->DrawingAreaSize();
  At_ = {area.x / 2.0f, area.y / 2.0f};
  // Claims the pen is out so that PutPenAway does not return early and really sets navigation,
  // cursor and help to the tools state.
  PenOut_ = true;
  PutPenAway();
}

void MemoKeyPen::TakePen() {
  if (PenOut_ || !Memo_) return;
  PenOut_ = true;
  Armed_ = false;
  Navigation_->setEnabled(false);
  Cursor_->gameObject().SetActive(true);
  Help_->SetActive(true);
  PlaceCursor();
}

void MemoKeyPen::PutPenAway() {
  if (!PenOut_ || !Memo_) return;
  // Ends a stroke still being drawn, so it reaches the page's history before the cursor is taken
  // away.
  if (Drawing_) Memo_->TouchUp();
  Drawing_ = false;
  PenOut_ = false;
  Memo_->SetPenCursor(std::nullopt);
  Navigation_->setEnabled(true);
  Cursor_->gameObject().SetActive(false);
  Help_->SetActive(false);
}

void MemoKeyPen::Update() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  if (input == nullptr || !Memo_ || !engine::InputOwner::KeysBelongTo(&gameObject())) return;
  const bool leave = IsCancelDown(*input);
  const bool tab = input->GetKeyDown(engine::Key::Tab);
  if (!PenOut_) {
    if (leave) {
      Memo_->Close();
    } else if (tab) {
      TakePen();
    }
    return;
  }
  // The press is used up here: a cancel key puts the pen away first, and only another press closes
  // the pad.
  if (leave || tab) {
    PutPenAway();
    return;
  }
  // Moving comes first, so a stroke begun in this update starts at the cursor's new place.
  MoveCursor();
  Draw();
}

void MemoKeyPen::MoveCursor() {
  const engine::Input& input = engine::Input::Current();
  const engine::Vec2 area = Memo_->DrawingAreaSize();
  At_.x = std::clamp(At_.x + input.GetAxis("Horizontal") * kCursorSpeed, 0.0f, area.x - 1.0f);
  At_.y = std::clamp(At_.y + input.GetAxis("Vertical") * kCursorSpeed, 0.0f, area.y - 1.0f);
  PlaceCursor();
}

void MemoKeyPen::Draw() {
  const bool held = DrawHeld(engine::Input::Current());
  if (!held) Armed_ = true;
  if (held && Armed_ && !Drawing_) {
    Memo_->TouchDownAtCursor();
    // A full page refuses the stroke, so the manager's answer is taken instead of assuming true.
    Drawing_ = Memo_->IsTouch();
  } else if (!held && Drawing_) {
    Memo_->TouchUp();
    Drawing_ = false;
  }
}

// The cursor's pivot is its middle; the area's is its middle too.
void MemoKeyPen::PlaceCursor() {
  Memo_->SetPenCursor(At_);
  const engine::Vec2 area = Memo_->DrawingAreaSize();
  // Shifts the origin from the lower-left corner to the middle: in an area 800 wide, x 100 becomes
  // -300.
  Cursor_->setAnchoredPosition({At_.x - area.x / 2.0f, At_.y - area.y / 2.0f});
}

}  // namespace App::scripts::UI
