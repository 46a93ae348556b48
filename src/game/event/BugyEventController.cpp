/*
 * Plays the event in which BUGY walks up, makes a bug and walks off, as a chain of states. Play
 * stores the callback and enters MoveCamera; from there a finished camera move, walk, wait or
 * shake changes to the next state, until End runs the stored callback. Poses_ holds what varies:
 * the animations, the flag to raise and the order used by ForceSet. ForceSet puts BUGY at the
 * final place without playing the event. The callbacks capture this component, so it has to stay
 * alive while a move or fade is pending.
 */
#include "game/event/BugyEventController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/effects/FadeManager.h"
#include "game/effects/MovieFadeManager.h"
#include "game/sound/SoundManager.h"
#include "game/system/FlagManager.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/kit/UIManager.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickManager.h"
#include "game/world/GimmickMove.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::Event {
namespace {

using Brindle::SoundManager::Scripts::SoundManager;
using State = BugyEventController::State;
using System::CameraManager;
using System::FadeManager;
using System::MovieFadeManager;

// Needs both the player manager and a player to exist, as neither pointer is checked.
engine::Vec2 PlayerSpot() { return Player::PlayerManager::I()->Player()->Position().xy(); }

}  // namespace

void BugyEventController::Awake() {
  StateMachine_.Setup(this, State::None,
                      {&BugyEventController::SetupStateNone, &BugyEventController::SetupStateMoveCamera,
                       &BugyEventController::SetupStateMoveBugy00, &BugyEventController::SetupStateWaitBeforeEnbug,
                       &BugyEventController::SetupStateEnBug, &BugyEventController::SetupStateMoveBugy01,
                       &BugyEventController::SetupStateBackCamera, &BugyEventController::SetupStateEnd});
}

void BugyEventController::Update() { StateMachine_.UpdateState(); }

void BugyEventController::Play(std::function<void()> onEnd) {
  // The callback must hold a function, because the End state calls it without a check and an empty
  // one throws.
  OnEnd_ = std::move(onEnd);
  StateMachine_.Change(State::MoveCamera);
}

// Places BUGY once, before or after the pose is set, as Poses_.placeFirst says. It raises no flag
// and leaves the state machine where it is.
void BugyEventController::ForceSet() {
  if (Poses_.placeFirst) Bugy().ForceSetEvent(BugyTargetPos01_);
  Bugy().SetAnim2D(Poses_.resting, 1.0f);
  if (!Poses_.placeFirst) Bugy().ForceSetEvent(BugyTargetPos01_);
}

// Logs and throws when BUGY is not assigned, so callers can use the reference without a check of
// their own.
Gimmick::GimmickMove& BugyEventController::Bugy() const {
  if (Bugy_ == nullptr) {
    const std::string message = "[Event] " + gameObject().name() + " has no BUGY to move";
    engine::Log::Error(message);
    throw std::logic_error(message);
  }
  return *Bugy_;
}

void BugyEventController::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void BugyEventController::SetupStateMoveCamera() {
  StateMachine_.Add(
      State::MoveCamera,
      [this](State) {
        // The bars report to an empty callback; it is the end of the camera move that changes the
        // state, so kCameraTime sets the length of this step.
        MovieFadeManager::I()->FadeIn(
            kBarsTime, [] {}, engine::Color::Black());
        CameraManager::I()->Move(CameraTarget_.xy(), kCameraTime, [this] { StateMachine_.Change(State::MoveBugy00); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void BugyEventController::SetupStateMoveBugy00() {
  StateMachine_.Add(
      State::MoveBugy00,
      [this](State) {
        Bugy().SetAnim2D(Poses_.firstWalk, 1.0f);
        Bugy().MoveEvent(BugyTargetPos00_.xy(), [this] { StateMachine_.Change(State::WaitBeforeEnbug); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void BugyEventController::SetupStateWaitBeforeEnbug() {
  StateMachine_.Add(
      State::WaitBeforeEnbug,
      [this](State) {
        Bugy().SetAnim2D(Down, 1.0f);
        // Restarted on entry, so that a replay waits again instead of finding the time already
        // used up.
        WaitTimer_.ResetTimer();
      },
      [this] {
        if (WaitTimer_.UpdateTimer(1.0f)) StateMachine_.Change(State::EnBug);
      },
      Machine::Empty);
}

void BugyEventController::SetupStateEnBug() {
  StateMachine_.Add(
      State::EnBug, [this](State) { EnterEnBug(); }, Machine::EmptyUpdate, Machine::Empty);
}

// The shake, the sound and the flash start together; the world changes while
// the screen is white, and BUGY moves on a second after the shake.
void BugyEventController::EnterEnBug() {
  // This chain alone leads out of the state; the flash below does not hold it back. For the bug to
  // be in place before BUGY walks on, kFlashHalf has to be shorter than kShakeTime plus
  // kAfterShake.
  CameraManager::I()->Shake(kShakeTime, [this] { Invoke([this] { Next(); }, kAfterShake); });
  if (SoundManager* sound = SoundManager::I()) sound->PlaySE(SoundManager::SE::MakeBug);
  FadeManager::I()->FadeIn(
      kFlashHalf,
      [this] {
        // The change comes before the uncovering starts, so the world reappears with the bug
        // already in it.
        MakeBug();
        FadeManager::I()->FadeOut(
            kFlashHalf, [] {}, engine::Color::White());
      },
      engine::Color::White());
}

void BugyEventController::MakeBug() {
  System::FlagManager& flags = *System::FlagManager::I();
  Gimmick::GimmickManager& gimmicks = *Gimmick::GimmickManager::I();
  flags.SetFlag(Poses_.flag, true);
  gimmicks.UpdateData(flags.ToFlagList(true));
  // The flag list is fetched again after this call, so that flags it changes reach the gimmicks
  // too; the update above was made from the earlier list.
  flags.UpdateBugNumFlag();
  gimmicks.UpdateData(flags.ToFlagList(true));
  if (const UI::UIManager* ui = UI::UIManager::I(); ui != nullptr && ui->LeftBugNumber() != nullptr) {
    // Counted after both updates, so the number shown matches the gimmicks as they now are.
    // Without the HUD element the bug is still made.
    ui->LeftBugNumber()->SetLeftNumber(gimmicks.CountBug());
  }
}

void BugyEventController::Next() { StateMachine_.Change(State::MoveBugy01); }

void BugyEventController::SetupStateMoveBugy01() {
  StateMachine_.Add(
      State::MoveBugy01,
      [this](State) {
        Bugy().SetAnim2D(Up, 1.0f);
        // Ends at the same x and y that ForceSet uses, so BUGY stands in one place whether the
        // event was played or skipped.
        Bugy().MoveEvent(BugyTargetPos01_.xy(), [this] { StateMachine_.Change(State::BackCamera); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

// The camera goes back to where the player stands now.
void BugyEventController::SetupStateBackCamera() {
  StateMachine_.Add(
      State::BackCamera,
      [this](State) {
        MovieFadeManager::I()->FadeOut(
            kBarsTime, [] {}, engine::Color::Black());
        // The farewell pose is optional; without one no new animation is set here.
        if (Poses_.farewell) Bugy().SetAnim2D(*Poses_.farewell, 1.0f);
        // The spot is read once, on entry, so the target does not follow a player who moves during
        // the pan.
        CameraManager::I()->Move(PlayerSpot(), kCameraTime, [this] { StateMachine_.Change(State::End); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void BugyEventController::SetupStateEnd() {
  StateMachine_.Add(
      State::End,
      [this](State) {
        // Called through a copy: if the callback plays this event again, Play assigns OnEnd_ while
        // the old function is still running, and the copy keeps that function alive until it
        // returns.
        const auto onEnd = OnEnd_;
        onEnd();
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Event
