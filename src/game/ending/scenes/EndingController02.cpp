#include "game/ending/scenes/EndingController02.h"

#include "game/ending/scenes/EndingSteps.h"
#include "game/world/GimmickMove.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using State = EndingController02::State;

constexpr float kFadeOut = 2.0f;
constexpr float kFadeIn = 2.0f;

}  // namespace

void EndingController02::Awake() {
  _StateMachine.Setup(this, State::None,
                      {&EndingController02::SetupStateNone, &EndingController02::SetupStateFadeOut,
                       &EndingController02::SetupStateWait00, &EndingController02::SetupStateMoveOtto,
                       &EndingController02::SetupStateTalk, &EndingController02::SetupStateWait01,
                       &EndingController02::SetupStateFadeIn, &EndingController02::SetupStateEnd});
}

void EndingController02::Update() { _StateMachine.UpdateState(); }

void EndingController02::Play() { _StateMachine.Change(State::FadeOut); }

void EndingController02::SetupStateNone() { EndingSteps::AddNothing(_StateMachine, State::None); }

void EndingController02::SetupStateFadeOut() {
  EndingSteps::AddFade(_StateMachine, State::FadeOut, Fade::FromWhite, kFadeOut, State::MoveOtto, [this](State) {
    EndingStage::Place(_Wife, __WifePos00);
    EndingStage::CutCamera(_CameraPos);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
  });
}

void EndingController02::SetupStateWait00() { EndingSteps::AddNothing(_StateMachine, State::Wait00); }

void EndingController02::SetupStateMoveOtto() {
  _StateMachine.Add(
      State::MoveOtto,
      [this](State) {
        EndingStage::OpenStaffRoll(EndingStage::StaffRoll::GraphicAndDesign);
        EndingStage::Place(_Otto, _OttoPos00);
        EndingStage::Face(_Otto, EndingStage::kFaceLeft);
        _Otto->MoveEvent(_OttoPos01.xy(), [this] { _StateMachine.Change(State::Talk); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController02::SetupStateTalk() {
  EndingSteps::AddTalk(_StateMachine, State::Talk, {TextID::Npc04_Name, {TextID::Ending02_00}}, State::Wait01,
                       [this](State) { EndingStage::Face(_Otto, EndingStage::kFaceDown); });
}

void EndingController02::SetupStateWait01() {
  EndingSteps::AddWait(_StateMachine, State::Wait01, Wait01Timer_, State::FadeIn);
}

void EndingController02::SetupStateFadeIn() {
  EndingSteps::AddFade(_StateMachine, State::FadeIn, Fade::ToWhite, kFadeIn, State::End);
}

void EndingController02::SetupStateEnd() {
  _StateMachine.Add(
      State::End, [](State) { EndingStage::ForceCloseStaffRoll(); }, Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
