/*
 * Turns one hint slot between its cover and its text. SetParts must come before Start, which ties
 * each face's button to the opposite state, and Setup fills both texts for a new page. Show is the
 * one place that changes State_, so state and visible face stay in step.
 */
#include "game/ui/hint/HintUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiNavigationGroup.h"
#include "engine/render/UiText.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {
namespace {

using GA = Analytics::GoogleAnalyticsManager;

void Report(const std::string& label) {
  if (GA* analytics = GA::I()) {
    analytics->TrackEvent(GA::EventCategory::Button, GA::EventAction::Game_Hint, label,
                          GA::DataType::PositionAndLeftBug);
  }
}

}  // namespace

void HintUI::SetParts(const Parts& parts) {
  LockButton_ = UiKit::RefTo(parts.lockButton);
  HintTextButton_ = UiKit::RefTo(parts.hintTextButton);
  HintText_ = UiKit::RefTo(parts.hintText);
  HintButtonText_ = UiKit::RefTo(parts.hintButtonText);
  Navigation_ = UiKit::RefTo(parts.navigation);
}

void HintUI::Start() {
  LockButton_->Setup([this] { Unlock(); });
  HintTextButton_->Setup([this] { Lock(); });
}

void HintUI::Setup(bool isLock, const std::string& hintText, const std::string& hintButtonText) {
  // Setup goes straight to Show, so filling a page sends no analytics event and leaves the
  // highlight alone.
  HintText_->setText(hintText);
  HintButtonText_->setText(hintButtonText);
  Show(isLock ? State::Lock : State::Unlock);
}

void HintUI::Toggle() {
  if (State_ == State::Lock) {
    Unlock();
  } else {
    Lock();
  }
}

void HintUI::Unlock() {
  Report(HintButtonText_->text());
  Show(State::Unlock);
  // The face just pressed is now hidden, so the highlight moves to the one that replaced it.
  Navigation_->setFirst(HintTextButton_->button());
}

void HintUI::Lock() {
  // The prefix tells covering from uncovering, as both report the same caption.
  Report("Lock" + HintButtonText_->text());
  Show(State::Lock);
  Navigation_->setFirst(LockButton_->button());
}

void HintUI::Show(State state) {
  State_ = state;
  LockButton_->gameObject().SetActive(state == State::Lock);
  HintTextButton_->gameObject().SetActive(state == State::Unlock);
}

}  // namespace App::scripts::UI
