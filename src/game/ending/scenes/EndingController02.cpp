/*
 * Plays one ending scene as a chain of states: Play starts the fade from white, and each step on
 * the path leads to the next until End. Awake registers the steps, and Update drives the machine,
 * so it has to keep being called while the scene runs. Fades, talks and waits hand their next
 * state to EndingSteps, while the walk changes state from its own callback. The staff roll is
 * opened along the way and closed on reaching End.
 */
#include "game/ending/scenes/EndingController02.h"

#include "game/ending/scenes/EndingSteps.h"
#include "game/world/GimmickMove.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using State = EndingController02::State;

// The names speak of the white, not of the scene: FadeOut clears it and FadeIn brings it back.
// With the 1.0 pause of Wait01Timer_, the fixed parts come to 2.0 + 1.0 + 2.0 = 5.0, plus the walk
// and the talk.
constexpr float kFadeOut = 2.0f;
constexpr float kFadeIn = 2.0f;

}  // namespace

void EndingController02::Awake() {
  StateMachine_.Setup(this, State::None,
                      {&EndingController02::SetupStateNone, &EndingController02::SetupStateFadeOut,
                       &EndingController02::SetupStateWait00, &EndingController02::SetupStateMoveOtto,
                       &EndingController02::SetupStateTalk, &EndingController02::SetupStateWait01,
                       &EndingController02::SetupStateFadeIn, &EndingController02::SetupStateEnd});
}

void EndingController02::Update() { StateMachine_.UpdateState(); }

void EndingController02::Play() { StateMachine_.Change(State::FadeOut); }

void EndingController02::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

void EndingController02::SetupStateFadeOut() {
  EndingSteps::AddFade(StateMachine_, State::FadeOut, Fade::FromWhite, kFadeOut, State::MoveOtto, [this](State) {
    EndingStage::Place(Wife_, WifePos00_);
    EndingStage::CutCamera(CameraPos_);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
  });
}

void EndingController02::SetupStateWait00() { EndingSteps::AddNothing(StateMachine_, State::Wait00); }

void EndingController02::SetupStateMoveOtto() {
  StateMachine_.Add(
      State::MoveOtto,
      [this](State) {
        EndingStage::OpenStaffRoll(EndingStage::StaffRoll::GraphicAndDesign);
        EndingStage::Place(Otto_, OttoPos00_);
        EndingStage::Face(Otto_, EndingStage::kFaceLeft);
        // The arrival callback is what leads on to Talk, since this state's update is empty. Only
        // x and y of the target are used. The lambda holds a raw this, so the controller must
        // still exist when the walk ends.
        Otto_->MoveEvent(OttoPos01_.xy(), [this] { StateMachine_.Change(State::Talk); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController02::SetupStateTalk() {
  EndingSteps::AddTalk(StateMachine_, State::Talk, {TextID::Npc04_Name, {TextID::Ending02_00}}, State::Wait01,
                       [this](State) { EndingStage::Face(Otto_, EndingStage::kFaceDown); });
}

void EndingController02::SetupStateWait01() {
  EndingSteps::AddWait(StateMachine_, State::Wait01, Wait01Timer_, State::FadeIn);
}

void EndingController02::SetupStateFadeIn() {
  EndingSteps::AddFade(StateMachine_, State::FadeIn, Fade::ToWhite, kFadeIn, State::End);
}

void EndingController02::SetupStateEnd() {
  StateMachine_.Add(
      State::End, [](State) { EndingStage::ForceCloseStaffRoll(); }, Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
