/*
 * Wires presses to the on-screen buttons and decides what is on screen. SetParts has to come
 * first, because the stored references are used without a check. Two layers work together: Open,
 * ChangeAOKButtton and ClosePauseButton choose which controls are up inside the pad, while
 * ApplyShown turns the whole pad on or off from IsOpen_, the setting and the last input device.
 * Update repeats only that second step.
 */
#include "game/ui/hud/ControllerUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/UiImage.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/ui/hud/CrossKeyUI.h"
#include "game/ui/hud/OnscreenPadSetting.h"
#include "game/ui/hud/SearchButtonInGameUI.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {
namespace {

using Analytics::GoogleAnalyticsManager;

void Show(const engine::WeakRef<ButtonUI>& button, bool shown) {
  if (shown) {
    button->Open();
  } else {
    button->Close();
  }
}

}  // namespace

void ControllerUI::SetParts(const Parts& parts) {
  Pad_ = UiKit::RefTo(*parts.pad);
  AButton_ = UiKit::RefTo(*parts.aButton);
  AButton_OK_ = UiKit::RefTo(*parts.aButtonOk);
  BButton_ = UiKit::RefTo(*parts.bButton);
  PauseButton_ = UiKit::RefTo(*parts.pauseButton);
  ItemButton_ = UiKit::RefTo(*parts.itemButton);
  CrossKey_ = UiKit::RefTo(*parts.crossKey);
}

void ControllerUI::Update() { ApplyShown(); }

void ControllerUI::Setup(std::function<void()> onPressA, std::function<void()> onPressB) {
  // Both A buttons get copies because the search button's lambda takes the original last; moving
  // it earlier could leave the later ones without a handler.
  AButton_->Setup(onPressA);
  AButton_OK_->Setup(onPressA);
  BButton_->Setup(std::move(onPressB));
  UIManager* ui = UIManager::I();
  if (SearchButtonInGameUI* search = ui != nullptr ? ui->SearchButtonInGame() : nullptr) {
    search->Setup([onPressA = std::move(onPressA)] {
      if (GoogleAnalyticsManager* analytics = GoogleAnalyticsManager::I()) {
        analytics->TrackEvent(GoogleAnalyticsManager::EventCategory::Button,
                              GoogleAnalyticsManager::EventAction::Game_Search_Icon, "",
                              GoogleAnalyticsManager::DataType::PositionAndLeftBug);
      }
      // Calling an empty std::function throws, so with no handler the tap is still reported and
      // then does nothing.
      if (onPressA) onPressA();
    });
  }
}

void ControllerUI::Open(bool isCursor, bool isPause, bool isHint) {
  IsOpen_ = true;
  ApplyShown();
  Show(PauseButton_, isPause);
  Show(ItemButton_, isHint);
  Show(AButton_, true);
  // Undoes an earlier ChangeAOKButtton, so each opening starts with the plain A.
  Show(AButton_OK_, false);
  if (isCursor) {
    CrossKey_->Open();
  } else {
    CrossKey_->Close();
  }
  SetStickAreaTouchable(isCursor);
}

void ControllerUI::ChangeAOKButtton() {
  Show(AButton_, false);
  Show(AButton_OK_, true);
  // Touch goes on even if Open was given isCursor false, and stays on until the next Open sets it
  // again.
  SetStickAreaTouchable(true);
}

void ControllerUI::SetStickAreaTouchable(bool touchable) {
  if (auto* area = CrossKey_->gameObject().GetComponent<engine::UiImage>()) area->setRaycastTarget(touchable);
}

// Hides only the common parent; the single buttons and the stick are not closed here.
void ControllerUI::Close() {
  IsOpen_ = false;
  ApplyShown();
}

void ControllerUI::SetupPauseButton(std::function<void()> onPause) { PauseButton_->Setup(std::move(onPause)); }
void ControllerUI::SetupItemButton(std::function<void()> onItem) { ItemButton_->Setup(std::move(onItem)); }
void ControllerUI::SetupHintButton(const std::function<void()>& /*onHint*/) {}
void ControllerUI::ClosePauseButton() { Show(PauseButton_, false); }

bool ControllerUI::IsAButton_OK() const { return AButton_OK_->button().enabled(); }

void ControllerUI::ApplyShown() {
  const engine::Input* input = engine::Service<engine::Input>::Find();
  // With no input service the device counts as Pointer.
  const engine::InputDevice device = input != nullptr ? input->lastDevice() : engine::InputDevice::Pointer;
  const bool shown = IsOpen_ && IsPadShown(CurrentOnscreenPadMode(), device);
  if (Pad_->activeSelf() != shown) Pad_->SetActive(shown);
}

}  // namespace App::scripts::UI
