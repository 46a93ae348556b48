#include "game/ending/scenes/EndingController05.h"

#include "game/ending/scenes/EndingSteps.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using State = EndingController05::State;

constexpr float kFadeTime = 0.5f;
// VUVA stands still: her idle sway, slowed.
constexpr float kStandingSpeed = 0.5f;

}  // namespace

void EndingController05::Awake() {
  _StateMachine.Setup(this, State::None,
                      {&EndingController05::SetupStateNone, &EndingController05::SetupStateFadeOut,
                       &EndingController05::SetupStateWait00, &EndingController05::SetupStateWait01,
                       &EndingController05::SetupStateEnd, &EndingController05::SetupStateOpeningFade,
                       &EndingController05::SetupStateOpeningFirst, &EndingController05::SetupStateOpeningSecond});
}

void EndingController05::Update() { _StateMachine.UpdateState(); }

void EndingController05::Play() { _StateMachine.Change(State::FadeOut); }

void EndingController05::SetupStateNone() { EndingSteps::AddNothing(_StateMachine, State::None); }

void EndingController05::SetupStateFadeOut() {
  EndingSteps::AddFade(_StateMachine, State::FadeOut, Fade::FromWhite, kFadeTime, State::Wait00, [this](State) {
    EndingStage::Face(_Girl, EndingStage::kFaceRight, kStandingSpeed);
    EndingStage::Place(_Girl, _GirlaPos);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
    EndingStage::CutCamera(_CameraPos);
  });
}

void EndingController05::SetupStateWait00() {
  EndingSteps::AddWait(
      _StateMachine, State::Wait00, Wait00Timer_, State::OpeningFade,
      [](State) { EndingStage::OpenStaffRoll(EndingStage::StaffRoll::Thankyou); },
      [](State) { EndingStage::CloseStaffRoll(); });
}

void EndingController05::SetupStateWait01() { EndingSteps::AddNothing(_StateMachine, State::Wait01); }

// Under the white the credits go and the picture of VUVA alone comes.
void EndingController05::SetupStateOpeningFade() {
  _StateMachine.Add(
      State::OpeningFade,
      [this](State) {
        EndingStage::FadeIn(kFadeTime, [this] {
          EndingStage::ForceCloseStaffRoll();
          EndingStage::ShowIllustration(EndingStage::Illustration::Solo);
          EndingStage::FadeOut(kFadeTime, [this] { _StateMachine.Change(State::OpeningFirst); });
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController05::SetupStateOpeningFirst() {
  EndingSteps::AddWait(_StateMachine, State::OpeningFirst, OpeningFirstTimer_, State::OpeningSecond);
}

void EndingController05::SetupStateOpeningSecond() {
  EndingSteps::AddTalk(_StateMachine, State::OpeningSecond,
                       {TextID::Npc00_Name, {TextID::Ending05_00, TextID::Ending05_01}}, State::End);
}

void EndingController05::SetupStateEnd() {
  _StateMachine.Add(
      State::End,
      [](State) {
        EndingStage::ForceCloseStaffRoll();
        EndingStage::OpenEndScreen();
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
