/*
 * Plays a fixed chain of timed waits and screen effects through a state machine. Awake has to
 * register the states before Play enters the first wait. WaitBeforeFade and Wait leave when their
 * timer runs out, FadeOut and EndFade when the callback of their last effect fires, and WaitToEnd
 * needs both. On EndingStage, FadeIn brings the white up and FadeOut clears it. The saved flags
 * decide the first wait and what is done under the white.
 */
#include "game/ending/scenes/EndingController00.h"

#include "game/ending/scenes/EndingStage.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"

namespace App::scripts::Ending {
namespace {

using Define::Flag;
using State = EndingController00::State;

constexpr float kWhiteOut = 2.0f;
constexpr float kClearing = 3.0f;
constexpr float kLastWhiteOut = 0.5f;

}  // namespace

void EndingController00::Awake() {
  StateMachine_.Setup(this, State::None,
                      {&EndingController00::SetupStateNone, &EndingController00::SetupStateWaitBeforeFade,
                       &EndingController00::SetupStateFadeOut, &EndingController00::SetupStateWait,
                       &EndingController00::SetupStateEndFade, &EndingController00::SetupStateWaitToEnd,
                       &EndingController00::SetupStateEnd});
}

void EndingController00::Update() { StateMachine_.UpdateState(); }

void EndingController00::Play() { StateMachine_.Change(State::WaitBeforeFade); }

void EndingController00::UpdateTimed(Brindle::Utility::GameTimer& timer, State next) {
  if (timer.UpdateTimer(1.0f)) StateMachine_.Change(next);
}

void EndingController00::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void EndingController00::SetupStateWaitBeforeFade() {
  StateMachine_.Add(
      State::WaitBeforeFade, [this](State) { EnterWaitBeforeFade(); },
      [this] { UpdateTimed(WaitBeforeFadeTimer_, State::FadeOut); }, Machine::Empty);
}

// Checked in this order, so a player who deleted themself and was written
// back waits the longest.
void EndingController00::EnterWaitBeforeFade() {
  FirstWait_ = kFirstWait;
  if (EndingStage::IsSaved(Flag::DelPlayer)) FirstWait_ = kFirstWaitDeleted;
  if (EndingStage::IsSaved(Flag::AddPlayer)) {
    // Nothing hangs on this flash: its callback is empty, and the timer below alone leads on to
    // FadeOut.
    EndingStage::Flash(kFlashTime, [] {});
    FirstWait_ = kFirstWaitAdded;
  }
  // The timer was built with 1 s, so the choice above counts only from this reset: with both flags
  // saved, FirstWait_ goes 1, 0.1, 1.5 and the wait is 1.5 s.
  WaitBeforeFadeTimer_.ResetTimer(FirstWait_);
}

void EndingController00::SetupStateFadeOut() {
  StateMachine_.Add(
      State::FadeOut, [this](State) { EnterFadeOut(); }, Machine::EmptyUpdate, Machine::Empty);
}

void EndingController00::EnterFadeOut() {
  // Each effect starts from the callback of the one before, so they run one after another; the
  // state's update is empty, and only the innermost callback leaves it.
  EndingStage::Flash(kFlashTime, [this] {
    EndingStage::Flash(kFlashTime,
                       [this] { EndingStage::FadeIn(kWhiteOut, [this] { StateMachine_.Change(State::Wait); }); });
  });
}

void EndingController00::SetupStateWait() {
  StateMachine_.Add(
      State::Wait, [this](State) { EnterWait(); }, [this] { UpdateTimed(WaitTimer_, State::EndFade); }, Machine::Empty);
}

// Under the white: the counter reads 0, and the player is gone, or (written
// back) the pause menu they wrote themselves back from closes.
void EndingController00::EnterWait() {
  WaitTimer_.ResetTimer(1.0f);
  const UI::UIManager* ui = UI::UIManager::I();
  if (UI::LeftBugNumberUI* counter = ui != nullptr ? ui->LeftBugNumber() : nullptr) counter->SetLeftNumber(0);
  // AddPlayer alone decides, so a player with DelPlayer saved as well is not removed here.
  if (EndingStage::IsSaved(Flag::AddPlayer)) {
    if (UI::PauseUIManager* pause = ui != nullptr ? ui->PauseManager() : nullptr) pause->ForceClose();
  } else if (Player::PlayerBehaviour* player = EndingStage::ThePlayer()) {
    player->Del();
  }
}

void EndingController00::SetupStateEndFade() {
  StateMachine_.Add(
      State::EndFade,
      [this](State) { EndingStage::FadeOut(kClearing, [this] { StateMachine_.Change(State::WaitToEnd); }); },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController00::SetupStateWaitToEnd() {
  StateMachine_.Add(
      State::WaitToEnd,
      [this](State) {
        WaitToEndTimer_.ResetTimer(1.0f);
        WhiteOutStarted_ = false;
      },
      [this] { UpdateWaitToEnd(); }, Machine::Empty);
}

void EndingController00::UpdateWaitToEnd() {
  // The update goes on running during the fade, for about 30 frames at 60 a second over 0.5 s; the
  // flag keeps a timer that has run out from starting the fade again.
  if (!WaitToEndTimer_.UpdateTimer(1.0f) || WhiteOutStarted_) return;
  WhiteOutStarted_ = true;
  EndingStage::FadeIn(kLastWhiteOut, [this] {
    // The white is up by now and hides the player vanishing and the doors opening. End comes last,
    // so IsEnd turns true only after both calls.
    if (Player::PlayerBehaviour* player = EndingStage::ThePlayer()) player->Disappear();
    if (Gimmick::GimmickManager* gimmicks = Gimmick::GimmickManager::I()) gimmicks->OpenDoor();
    StateMachine_.Change(State::End);
  });
}

void EndingController00::SetupStateEnd() {
  StateMachine_.Add(State::End, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
