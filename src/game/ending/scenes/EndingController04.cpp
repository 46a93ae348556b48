/*
 * Plays an ending scene in which one character runs in, the camera shakes and five talks follow
 * between two speakers. Play enters the first state, and every step after that is started by the
 * one before it, through a next state or a callback. The run and the shake use callbacks, so the
 * talks cannot begin until both have finished. The staff roll is switched on with the run, changed
 * during the talks and closed in End.
 */
#include "game/ending/scenes/EndingController04.h"

#include "game/ending/scenes/EndingSteps.h"
#include "game/world/GimmickMove.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using State = EndingController04::State;

constexpr float kFadeOut = 2.0f;
constexpr float kFadeIn = 2.0f;

}  // namespace

void EndingController04::Awake() {
  // The list only says which methods to run; the state each one fills in is the one it passes on
  // itself. Leaving a method out would leave its state without steps.
  StateMachine_.Setup(
      this, State::None,
      {&EndingController04::SetupStateNone, &EndingController04::SetupStateFadeOut,
       &EndingController04::SetupStateWait00, &EndingController04::SetupStateMove, &EndingController04::SetupStateShake,
       &EndingController04::SetupStateTalk00, &EndingController04::SetupStateTalk01,
       &EndingController04::SetupStateTalk02, &EndingController04::SetupStateTalk03,
       &EndingController04::SetupStateTalk04, &EndingController04::SetupStateWait01,
       &EndingController04::SetupStateFadeIn, &EndingController04::SetupStateEnd});
}

void EndingController04::Update() { StateMachine_.UpdateState(); }

void EndingController04::Play() { StateMachine_.Change(State::FadeOut); }

void EndingController04::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

void EndingController04::SetupStateFadeOut() {
  EndingSteps::AddFade(StateMachine_, State::FadeOut, Fade::FromWhite, kFadeOut, State::Move, [this](State) {
    // King_ is in place from the fade on, while Queen_ is placed only when Move begins, so her run
    // starts after the white has gone.
    EndingStage::Place(King_, KingPos00_);
    EndingStage::CutCamera(CameraPos_);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
  });
}

void EndingController04::SetupStateWait00() { EndingSteps::AddNothing(StateMachine_, State::Wait00); }

void EndingController04::SetupStateMove() {
  StateMachine_.Add(
      State::Move,
      [this](State) {
        EndingStage::OpenStaffRoll(EndingStage::StaffRoll::Debug);
        EndingStage::Place(Queen_, QueenPos00_);
        // The speed is set before MoveEvent, so it already holds when the run begins. Nothing in
        // this class sets it back afterwards.
        Queen_->SetSpeed(kQueenSpeed);
        EndingStage::Face(Queen_, EndingStage::kFaceLeft);
        Queen_->MoveEvent(QueenPos01_.xy(), [this] { StateMachine_.Change(State::Shake); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

// Stands between the run and the first talk. It shakes around CameraPos_, the same point the
// camera was cut to during the fade, and Talk00 starts from the callback once kShakeTime, 1.0, is
// over.
void EndingController04::SetupStateShake() {
  StateMachine_.Add(
      State::Shake,
      [this](State) { EndingStage::Shake(CameraPos_, kShakeTime, [this] { StateMachine_.Change(State::Talk00); }); },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController04::SetupStateTalk00() {
  EndingSteps::AddTalk(StateMachine_, State::Talk00, {TextID::Npc08_Name, {TextID::Ending04_00}}, State::Talk01,
                       [this](State) { EndingStage::Face(Queen_, EndingStage::kFaceDown); });
}

void EndingController04::SetupStateTalk01() {
  EndingSteps::AddTalk(StateMachine_, State::Talk01, {TextID::Npc09_Name, {TextID::Ending04_01}}, State::Talk02);
}

void EndingController04::SetupStateTalk02() {
  // The first hook is left empty and the second changes the staff roll, so the new heading comes
  // in the middle talk of the five.
  EndingSteps::AddTalk(StateMachine_, State::Talk02, {TextID::Npc08_Name, {TextID::Ending04_02}}, State::Talk03,
                       Machine::Empty, [](State) { EndingStage::OpenStaffRoll(EndingStage::StaffRoll::JamEdition); });
}

void EndingController04::SetupStateTalk03() {
  // Two texts under one name: the speaker says both before Talk04 gives the word back to the
  // other. Queen_ was turned to face down in Talk00 and is turned up here.
  EndingSteps::AddTalk(StateMachine_, State::Talk03, {TextID::Npc09_Name, {TextID::Ending04_03, TextID::Ending04_04}},
                       State::Talk04, [this](State) { EndingStage::Face(Queen_, EndingStage::kFaceUp); });
}

void EndingController04::SetupStateTalk04() {
  EndingSteps::AddTalk(StateMachine_, State::Talk04, {TextID::Npc08_Name, {TextID::Ending04_05}}, State::Wait01);
}

void EndingController04::SetupStateWait01() {
  EndingSteps::AddWait(StateMachine_, State::Wait01, Wait01Timer_, State::FadeIn);
}

void EndingController04::SetupStateFadeIn() {
  EndingSteps::AddFade(StateMachine_, State::FadeIn, Fade::ToWhite, kFadeIn, State::End);
}

// Reached only through the closing fade, so the staff roll is closed after the screen has gone
// white.
void EndingController04::SetupStateEnd() {
  StateMachine_.Add(
      State::End, [](State) { EndingStage::ForceCloseStaffRoll(); }, Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
