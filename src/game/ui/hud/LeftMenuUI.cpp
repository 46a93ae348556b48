/*
 * Shows and hides the three left menu buttons and turns the hint key into a click. Setup must come
 * first, as it stores the weak references the rest works through. Giving a button its action also
 * sets its wired flag, and the showing methods combine that flag with the caller's wish, so a
 * button without an action stays hidden.
 */
#include "game/ui/hud/LeftMenuUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/WhiteMask.h"

namespace App::scripts::UI {
namespace {

// A reference that is empty, or whose button is gone, is passed over.
void Show(const engine::WeakRef<ButtonUI>& button, bool shown) {
  if (!button) return;
  if (shown) {
    button->Open();
  } else {
    button->Close();
  }
}

}  // namespace

void LeftMenuUI::Setup(ButtonUI& hint, ButtonUI& command, ButtonUI& memo, WhiteMask& commandWhiteMask) {
  HintButton_ = UiKit::RefTo(hint);
  CommandButton_ = UiKit::RefTo(command);
  MemoButton_ = UiKit::RefTo(memo);
  CommandWhiteMask_ = UiKit::RefTo(commandWhiteMask);
}

// The keyboard's and the gamepad's way to the hint button: its key presses it
// while it is shown and the keys reach the screen's fixed controls.
void LeftMenuUI::Update() {
  if (!HintButton_ || !HintButton_->gameObject().activeInHierarchy() || !HintButton_->Interact()) return;
  if (!engine::InputOwner::KeysBelongTo(&gameObject())) return;
  if (engine::Input::Current().GetActionDown("Hint")) HintButton_->button().Click();
}

// Needs Setup to have run, since the reference is used unchecked. The flag only permits showing;
// the button is not opened here.
void LeftMenuUI::SetupHintButton(std::function<void()> action) {
  HintButton_->Setup(std::move(action));
  IsHintWired_ = true;
}

void LeftMenuUI::SetupCommandButton(std::function<void()> action) {
  CommandButton_->Setup(std::move(action));
  IsCommandWired_ = true;
}

void LeftMenuUI::SetupMemoButton(std::function<void()> action) {
  MemoButton_->Setup(std::move(action));
  IsMemoWired_ = true;
}

void LeftMenuUI::SetAcative(bool isHint, bool isCommand) {
  Show(HintButton_, isHint && IsHintWired_);
  Show(CommandButton_, isCommand && IsCommandWired_);
}

// Leaves the hint button as it was, where SetAcative decides both.
void LeftMenuUI::SetActiveCommand(bool isCommand) { Show(CommandButton_, isCommand && IsCommandWired_); }
void LeftMenuUI::SetAcativeMemo(bool isMemo) { Show(MemoButton_, isMemo && IsMemoWired_); }
bool LeftMenuUI::IsActiveMemo() const { return MemoButton_ && MemoButton_->IsOpen(); }

// The wired flags stay set, so the buttons can be shown again without new actions.
void LeftMenuUI::Close() {
  Show(HintButton_, false);
  Show(CommandButton_, false);
  Show(MemoButton_, false);
}

void LeftMenuUI::SetActiveWhiteMask(bool active) {
  if (CommandWhiteMask_) CommandWhiteMask_->SetActive(active);
}

}  // namespace App::scripts::UI
