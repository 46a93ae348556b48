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
  _StateMachine.Setup(this, State::None,
                      {&EndingController03::SetupStateNone, &EndingController03::SetupStateFadeOut,
                       &EndingController03::SetupStateMoveGard, &EndingController03::SetupStateWait00,
                       &EndingController03::SetupStateTalk00, &EndingController03::SetupStateTalk01,
                       &EndingController03::SetupStateTalk02, &EndingController03::SetupStateWait01,
                       &EndingController03::SetupStateFadeIn, &EndingController03::SetupStateEnd});
}

void EndingController03::Update() { _StateMachine.UpdateState(); }

void EndingController03::Play() { _StateMachine.Change(State::FadeOut); }

void EndingController03::SetupStateNone() { EndingSteps::AddNothing(_StateMachine, State::None); }

void EndingController03::SetupStateFadeOut() {
  EndingSteps::AddFade(_StateMachine, State::FadeOut, Fade::FromWhite, kFadeOut, State::MoveGard, [this](State) {
    EndingStage::Place(_GardWife, _GardWifePos00);
    EndingStage::CutCamera(_CameraPos);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
  });
}

void EndingController03::SetupStateMoveGard() {
  _StateMachine.Add(
      State::MoveGard,
      [this](State) {
        EndingStage::OpenStaffRoll(EndingStage::StaffRoll::ProgramAndSoundAndDialog);
        EndingStage::Place(_Gard, _GardPos00);
        EndingStage::Face(_Gard, EndingStage::kFaceRight);
        _Gard->MoveEvent(_GardPos01.xy(), [this] { _StateMachine.Change(State::Talk00); });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController03::SetupStateWait00() { EndingSteps::AddNothing(_StateMachine, State::Wait00); }

void EndingController03::SetupStateTalk00() {
  EndingSteps::AddTalk(_StateMachine, State::Talk00, {TextID::Npc07_Name, {TextID::Ending03_00}}, State::Talk01,
                       [this](State) { EndingStage::Face(_Gard, EndingStage::kFaceDown); });
}

void EndingController03::SetupStateTalk01() {
  EndingSteps::AddTalk(_StateMachine, State::Talk01, {TextID::Npc06_Name, {TextID::Ending03_01}}, State::Talk02,
                       Machine::Empty,
                       [](State) { EndingStage::OpenStaffRoll(EndingStage::StaffRoll::MysteryDesign); });
}

void EndingController03::SetupStateTalk02() {
  EndingSteps::AddTalk(_StateMachine, State::Talk02, {TextID::Npc07_Name, {TextID::Ending03_02}}, State::Wait01);
}

void EndingController03::SetupStateWait01() {
  EndingSteps::AddWait(_StateMachine, State::Wait01, Wait01Timer_, State::FadeIn);
}

// Unlike the other vignettes, the staff roll goes as the white is full, before End.
void EndingController03::SetupStateFadeIn() {
  _StateMachine.Add(
      State::FadeIn,
      [this](State) {
        EndingStage::FadeIn(kFadeIn, [this] {
          EndingStage::ForceCloseStaffRoll();
          _StateMachine.Change(State::End);
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController03::SetupStateEnd() { EndingSteps::AddNothing(_StateMachine, State::End); }

}  // namespace App::scripts::Ending
