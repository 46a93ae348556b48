/*
 * Runs an ending scene in which one character walks in and three talks follow, each a state that
 * names its successor. Awake registers the states, Play enters the first fade, and Update carries
 * the machine along. The staff roll changes twice after the fade, once with the walk and once from
 * the second talk. The closing fade ends the scene itself: its callback closes the staff roll and
 * then enters End.
 */
#include "game/ending/scenes/EndingController03.h"

#include "game/ending/scenes/EndingSteps.h"
#include "game/world/GimmickMove.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using State = EndingController03::State;

constexpr float kFadeOut = 2.0f;
constexpr float kFadeIn = 2.0f;

}  // namespace

void EndingController03::Awake() {
  // Each method in this list registers the state it names itself. A new state therefore needs an
  // enum entry, a setup method and a place in this list.
  StateMachine_.Setup(this, State::None,
                      {&EndingController03::SetupStateNone, &EndingController03::SetupStateFadeOut,
                       &EndingController03::SetupStateMoveGard, &EndingController03::SetupStateWait00,
                       &EndingController03::SetupStateTalk00, &EndingController03::SetupStateTalk01,
                       &EndingController03::SetupStateTalk02, &EndingController03::SetupStateWait01,
                       &EndingController03::SetupStateFadeIn, &EndingController03::SetupStateEnd});
}

void EndingController03::Update() { StateMachine_.UpdateState(); }

void EndingController03::Play() { StateMachine_.Change(State::FadeOut); }

void EndingController03::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

void EndingController03::SetupStateFadeOut() {
  EndingSteps::AddFade(StateMachine_, State::FadeOut, Fade::FromWhite, kFadeOut, State::MoveGard, [this](State) {
    // Only the wife is placed during the fade. Gard_ is placed in MoveGard, the state after it, so
    // his entrance starts once the white has cleared.
    EndingStage::Place(GardWife_, GardWifePos00_);
    EndingStage::CutCamera(CameraPos_);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
  });
}

void EndingController03::SetupStateMoveGard() {
  StateMachine_.Add(
      State::MoveGard,
      [this](State) {
        EndingStage::OpenStaffRoll(EndingStage::StaffRoll::ProgramAndSoundAndDialog);
        EndingStage::Place(Gard_, GardPos00_);
        EndingStage::Face(Gard_, EndingStage::kFaceRight);
        // Talk00 is reached from this callback, when the walk reports its end. If the move never
        // finished, the scene would stay in MoveGard, because the update step does nothing.
        Gard_->MoveEvent(GardPos01_.xy(), [this] { StateMachine_.Change(State::Talk00); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController03::SetupStateWait00() { EndingSteps::AddNothing(StateMachine_, State::Wait00); }

void EndingController03::SetupStateTalk00() {
  EndingSteps::AddTalk(StateMachine_, State::Talk00, {TextID::Npc07_Name, {TextID::Ending03_00}}, State::Talk01,
                       [this](State) { EndingStage::Face(Gard_, EndingStage::kFaceDown); });
}

void EndingController03::SetupStateTalk01() {
  // Machine::Empty fills the first hook so that the staff roll change can go in the second. The
  // heading opened with the walk is replaced here, partway through the conversation.
  EndingSteps::AddTalk(StateMachine_, State::Talk01, {TextID::Npc06_Name, {TextID::Ending03_01}}, State::Talk02,
                       Machine::Empty,
                       [](State) { EndingStage::OpenStaffRoll(EndingStage::StaffRoll::MysteryDesign); });
}

void EndingController03::SetupStateTalk02() {
  EndingSteps::AddTalk(StateMachine_, State::Talk02, {TextID::Npc07_Name, {TextID::Ending03_02}}, State::Wait01);
}

void EndingController03::SetupStateWait01() {
  EndingSteps::AddWait(StateMachine_, State::Wait01, Wait01Timer_, State::FadeIn);
}

// Unlike the other vignettes, the staff roll goes as the white is full, before End.
void EndingController03::SetupStateFadeIn() {
  StateMachine_.Add(
      State::FadeIn,
      [this](State) {
        // The order inside the callback matters: the staff roll is told to close before End is
        // entered, so a caller that sees IsEnd turn true finds that already done. End adds no work
        // of its own, so without this call nothing in this class would close the staff roll.
        EndingStage::FadeIn(kFadeIn, [this] {
          EndingStage::ForceCloseStaffRoll();
          StateMachine_.Change(State::End);
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController03::SetupStateEnd() { EndingSteps::AddNothing(StateMachine_, State::End); }

}  // namespace App::scripts::Ending
