/*
 * Runs the hint flow as a state machine that works on entering a state: ask, show the video, show
 * the hints. Open stores the list and the callback and enters Dialog; from there the callbacks of
 * the dialog, the ads manager and the hint window choose the next state. Refusals and missing
 * parts lead to End, which returns to None and runs the stored callback. ForceClose is the way out
 * that drops it.
 */
#include "game/hint/HintModeManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/system/TextTable.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"

namespace {

using App::scripts::Ads::AdsManager;
using App::scripts::UI::DialogWindowUI;
using App::scripts::UI::HintWindowUI;
using App::scripts::UI::UIManager;
using GA = App::scripts::Analytics::GoogleAnalyticsManager;

void ReportAnswer(GA::EventLabel label) {
  // Without an analytics manager the answer goes unreported and the flow carries on.
  if (GA* analytics = GA::I()) {
    analytics->TrackEvent(GA::EventCategory::Button, GA::EventAction::Game_Hint, label,
                          GA::DataType::PositionAndLeftBug);
  }
}

DialogWindowUI* Dialog() {
  const UIManager* ui = UIManager::I();
  return ui != nullptr ? ui->Dialog() : nullptr;
}

HintWindowUI* Window() {
  const UIManager* ui = UIManager::I();
  return ui != nullptr ? ui->HintWindow() : nullptr;
}

}  // namespace

void HintModeManager::Awake() {
  _stateMachine.Setup(this, State::None,
                      {&HintModeManager::SetupStateNone, &HintModeManager::SetupStateDialog,
                       &HintModeManager::SetupStateMovie, &HintModeManager::SetupStateHint});
}

void HintModeManager::Update() { _stateMachine.UpdateState(); }

void HintModeManager::Open(const std::vector<App::scripts::Hint::HintUserData>& hintList, std::function<void()> onEnd) {
  // Both are stored before the change, because entering Dialog can lead straight to Hint, which
  // reads the list, or to End, which takes the callback.
  _hintList = hintList;
  _onEnd = std::move(onEnd);
  _stateMachine.Change(State::Dialog);
}

void HintModeManager::ForceClose() {
  // During the video or the hints the call does nothing, and the callback stays in place for End.
  if (_stateMachine.CurrentState() != State::Dialog) return;
  _onEnd = nullptr;
  _stateMachine.Change(State::None);
}

void HintModeManager::SetupStateNone() {
  _stateMachine.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void HintModeManager::SetupStateDialog() {
  _stateMachine.Add(
      State::Dialog, [this](State) { EnterDialog(); }, Machine::EmptyUpdate,
      [](State) {
        // Closing belongs to leaving the state, so neither the answers nor ForceClose has to do
        // it.
        if (DialogWindowUI* dialog = Dialog()) dialog->Close();
      });
}

void HintModeManager::SetupStateMovie() {
  _stateMachine.Add(
      State::Movie, [this](State) { EnterMovie(); }, Machine::EmptyUpdate, Machine::Empty);
}

void HintModeManager::SetupStateHint() {
  _stateMachine.Add(
      State::Hint, [this](State) { EnterHint(); }, Machine::EmptyUpdate,
      [](State) {
        if (HintWindowUI* window = Window()) window->ForceClose();
      });
}

// "いいえ" is the safe answer: the keys start on it and the cancel keys give it.
void HintModeManager::EnterDialog() {
  // Without an ads manager the question is still asked; the lack is reported in EnterMovie, after
  // a yes.
  if (AdsManager* ads = AdsManager::I(); ads != nullptr && ads->Check()) {
    _stateMachine.Change(State::Hint);
    return;
  }
  DialogWindowUI* dialog = Dialog();
  if (dialog == nullptr) {
    engine::Log::Errorf("[HintModeManager] the scene has no dialog to ask before the video");
    End();
    return;
  }
  dialog->OpenChoice(
      Define::UiText(Define::UiTextID::Hint_AdQuestion), Define::UiText(Define::UiTextID::Answer_Yes),
      [this] {
        ReportAnswer(GA::EventLabel::Dialog_Yes);
        _stateMachine.Change(State::Movie);
      },
      Define::UiText(Define::UiTextID::Answer_No),
      [this] {
        ReportAnswer(GA::EventLabel::Dialog_No);
        End();
      },
      DialogWindowUI::Side::Right);
}

void HintModeManager::EnterMovie() {
  AdsManager* ads = AdsManager::I();
  if (ads == nullptr) {
    engine::Log::Errorf("[HintModeManager] the scene has no ads manager to show the video");
    End();
    return;
  }
  // The first callback leads to the hints, the second ends the flow without showing them.
  ads->Show([this] { _stateMachine.Change(State::Hint); }, [this] { End(); });
}

void HintModeManager::EnterHint() {
  if (GA* analytics = GA::I()) analytics->TrackAppview(GA::TrackView::Hint);
  HintWindowUI* window = Window();
  if (window == nullptr) {
    engine::Log::Errorf("[HintModeManager] the scene has no hint window");
    End();
    return;
  }
  window->Setup(_hintList, [this] { End(); });
}

void HintModeManager::End() {
  // Emptying the member first means a second End finds nothing to call. The return to None also
  // comes before the call, so a callback that opens the hints again keeps its new state and its
  // new callback.
  std::function<void()> onEnd = std::exchange(_onEnd, nullptr);
  _stateMachine.Change(State::None);
  if (onEnd) onEnd();
}
