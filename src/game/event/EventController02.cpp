/*
 * Plays a scripted scene as a chain of states: each does its work on entry, and the end of a walk,
 * a timer or the talk moves the machine on. Awake registers the states, so it has to run before
 * Play enters the chain at MovePlayer. Update drives the timed states, while the walks and the
 * message window advance the machine through callbacks. Those callbacks capture this, so the
 * controller must outlive them. End runs the stored callback, and the machine then rests there
 * until the next Play.
 */
#include "game/event/EventController02.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/effects/MovieFadeManager.h"
#include "game/system/PlayerName.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickMove.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::Event {
namespace {

using State = EventController02::State;
using System::CameraManager;
using System::MovieFadeManager;
using UI::MessageWindowUI;

// The manager and its player must both exist by the time a state that uses them is entered.
Player::PlayerBehaviour& ThePlayer() { return *Player::PlayerManager::I()->Player(); }

// The player's poses go through the mover on the player's object.
void PosePlayer(int index, float speed) {
  // Without a mover on the player the pose is skipped and the scene goes on.
  if (auto* mover = ThePlayer().gameObject().GetComponent<Gimmick::GimmickMove>()) mover->SetAnim2D(index, speed);
}

// Null when there is no UI manager, which lets TalkGirl's exit step do nothing in that case.
MessageWindowUI* MessageWindow() {
  const UI::UIManager* ui = UI::UIManager::I();
  return ui != nullptr ? ui->MessageWindow() : nullptr;
}

}  // namespace

void EventController02::Awake() {
  // Wait04 has no setup function here, as MoveGirl01 goes straight on to End.
  StateMachine_.Setup(this, State::None,
                      {&EventController02::SetupStateNone, &EventController02::SetupStateMovePlayer,
                       &EventController02::SetupStateWait00, &EventController02::SetupStateMoveGirl00,
                       &EventController02::SetupStateWait01, &EventController02::SetupStateTurnPlayer,
                       &EventController02::SetupStateWait02, &EventController02::SetupStateTalkGirl,
                       &EventController02::SetupStateWait03, &EventController02::SetupStateMoveGirl01,
                       &EventController02::SetupStateEnd});
}

void EventController02::Update() { StateMachine_.UpdateState(); }

void EventController02::Play(std::function<void()> onEnd) {
  StateMachine_.Change(State::MovePlayer);
  OnEnd_ = std::move(onEnd);
}

Gimmick::GimmickMove& EventController02::Girl() const {
  // Checked at each use rather than in Awake, so a missing mover first shows on entering
  // MoveGirl00.
  if (Girl_ == nullptr) {
    const std::string message = "[Event] " + gameObject().name() + " has no VUVA to move";
    engine::Log::Error(message);
    throw std::logic_error(message);
  }
  return *Girl_;
}

void EventController02::AddWait(State state, Brindle::Utility::GameTimer& timer, State next) {
  // The timer is captured by reference and restarted on each entry, so it must live as long as the
  // machine; the callers pass members of this controller. A replay therefore waits the full time
  // again.
  StateMachine_.Add(
      state, [&timer](State) { timer.ResetTimer(); },
      [this, &timer, next] {
        if (timer.UpdateTimer(1.0f)) StateMachine_.Change(next);
      },
      Machine::Empty);
}

void EventController02::SetupStateNone() {
  StateMachine_.Add(State::None, Machine::Empty, Machine::EmptyUpdate, Machine::Empty);
}

void EventController02::SetupStateMovePlayer() {
  StateMachine_.Add(
      State::MovePlayer,
      [this](State) {
        MovieFadeManager::I()->FadeIn(
            kBarsTime, [] {}, engine::Color::Black());
        ThePlayer().Stop();
        // Only the end of this walk leads on to Wait00. The bars and the camera get empty
        // callbacks, so the scene does not wait for them.
        ThePlayer().MoveEvent(PlayerPos_, [this] { StateMachine_.Change(State::Wait00); });
        CameraManager::I()->Move(CameraPos_.xy(), kCameraTime, [] {});
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EventController02::SetupStateWait00() {
  StateMachine_.Add(
      State::Wait00,
      [this](State) {
        // AddWait has no room for a pose, so this wait is spelled out with the pose in its entry
        // step.
        PosePlayer(kPlayerLooksUp, kFrozen);
        Wait00Timer_.ResetTimer();
      },
      [this] {
        if (Wait00Timer_.UpdateTimer(1.0f)) StateMachine_.Change(State::MoveGirl00);
      },
      Machine::Empty);
}

void EventController02::SetupStateMoveGirl00() {
  StateMachine_.Add(
      State::MoveGirl00,
      [this](State) {
        ThePlayer().Stop();
        Girl().SetAnim2D(kGirlRight, 1.0f);
        // She is put at her starting point before the walk is ordered, so the walk runs from
        // MoveGirlPos00_ to MoveGirlPos01_ wherever she stood before.
        Girl().ForceSetEvent(MoveGirlPos00_);
        Girl().MoveEvent(MoveGirlPos01_.xy(), [this] { StateMachine_.Change(State::Wait01); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EventController02::SetupStateWait01() { AddWait(State::Wait01, Wait01Timer_, State::TurnPlayer); }

void EventController02::SetupStateTurnPlayer() {
  StateMachine_.Add(
      State::TurnPlayer,
      [](State) {
        ThePlayer().Stop();
        PosePlayer(kPlayerLooksDown, 1.0f);
      },
      [this] {
        ThePlayer().Stop();
        // The turn takes no time of its own: the first update after the pose moves on, and Wait02
        // holds the pause.
        StateMachine_.Change(State::Wait02);
      },
      Machine::Empty);
}

void EventController02::SetupStateWait02() { AddWait(State::Wait02, Wait02Timer_, State::TalkGirl); }

void EventController02::SetupStateTalkGirl() {
  StateMachine_.Add(
      State::TalkGirl, [this](State) { OpenTalk(); }, Machine::EmptyUpdate,
      [](State) {
        if (MessageWindowUI* window = MessageWindow()) window->Close();
      });
}

// Two pages that turn by themselves: no press shortens them.
void EventController02::OpenTalk() {
  MessageWindowUI::Arg arg;
  arg.Feed = MessageWindowUI::Arg::FeedType::Auto;
  arg.DisplayTime = kPageTime;
  arg.NameID = Define::TextID::Npc00_Name;
  arg.MessageIDList = {Define::TextID::Event02_00, Define::TextID::Event02_01};
  arg.ArgString = {System::PlayerName::Get()};
  // The change of state runs TalkGirl's exit step, which closes the window, so the callback need
  // not close it.
  arg.OnExit = [this] { StateMachine_.Change(State::Wait03); };
  MessageWindow()->Open(std::move(arg));
}

void EventController02::SetupStateWait03() { AddWait(State::Wait03, Wait03Timer_, State::MoveGirl01); }

// The camera's return is not awaited: VUVA's walk back ends the event.
void EventController02::SetupStateMoveGirl01() {
  StateMachine_.Add(
      State::MoveGirl01,
      [this](State) {
        // The player's position is read once, on entry, as the camera's target.
        CameraManager::I()->Move(ThePlayer().Position().xy(), kCameraTime, [] {});
        Girl().SetAnim2D(kGirlDown, 1.0f);
        Girl().MoveEvent(MoveGirlPos00_.xy(), [this] { StateMachine_.Change(State::End); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EventController02::SetupStateEnd() {
  StateMachine_.Add(
      State::End,
      [this](State) {
        MovieFadeManager::I()->FadeOut(
            kBarsTime, [] {}, engine::Color::Black());
        // The walk back ended at MoveGirlPos00_; this moves her on to the separate place where she
        // is found afterwards.
        Girl().ForceSetEvent(MoveGirlPos02_);
        // A local copy keeps the function alive while it runs, even if it calls Play and so
        // replaces OnEnd_.
        const auto onEnd = OnEnd_;
        onEnd();
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Event
