/*
 * Plays a closing scene with one character: a fade from white, a timed thanks, a change to a full
 * picture under a second white, a pause, a talk and the end screen. Play starts the chain, and
 * each state leads to the next by a timer, a talk or a fade callback. Girl_ is only handed on to
 * EndingStage and never called through here.
 */
#include "game/ending/scenes/EndingController05.h"

#include "game/ending/scenes/EndingSteps.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using State = EndingController05::State;

// Used for three fades: the opening one and both halves of OpeningFade. Before the talk the timed
// parts add up to 0.5 + 2.5 + 0.5 + 0.5 + 3.0 = 7.0.
constexpr float kFadeTime = 0.5f;
// VUVA stands still: her idle sway, slowed.
constexpr float kStandingSpeed = 0.5f;

}  // namespace

void EndingController05::Awake() {
  // The order here need not follow the enum values: End is at index 4 but has the value 5. Each
  // method names its own state.
  StateMachine_.Setup(this, State::None,
                      {&EndingController05::SetupStateNone, &EndingController05::SetupStateFadeOut,
                       &EndingController05::SetupStateWait00, &EndingController05::SetupStateWait01,
                       &EndingController05::SetupStateEnd, &EndingController05::SetupStateOpeningFade,
                       &EndingController05::SetupStateOpeningFirst, &EndingController05::SetupStateOpeningSecond});
}

void EndingController05::Update() { StateMachine_.UpdateState(); }

void EndingController05::Play() { StateMachine_.Change(State::FadeOut); }

void EndingController05::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

void EndingController05::SetupStateFadeOut() {
  EndingSteps::AddFade(StateMachine_, State::FadeOut, Fade::FromWhite, kFadeTime, State::Wait00, [this](State) {
    EndingStage::Face(Girl_, EndingStage::kFaceRight, kStandingSpeed);
    EndingStage::Place(Girl_, GirlaPos_);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
    EndingStage::CutCamera(CameraPos_);
  });
}

void EndingController05::SetupStateWait00() {
  // The first hook opens the thanks and the second asks for them to close. OpeningFade still
  // force-closes the staff roll under the white, so the picture does not depend on this close
  // having finished.
  EndingSteps::AddWait(
      StateMachine_, State::Wait00, Wait00Timer_, State::OpeningFade,
      [](State) { EndingStage::OpenStaffRoll(EndingStage::StaffRoll::Thankyou); },
      [](State) { EndingStage::CloseStaffRoll(); });
}

void EndingController05::SetupStateWait01() { EndingSteps::AddNothing(StateMachine_, State::Wait01); }

// Under the white the credits go and the picture of VUVA alone comes.
void EndingController05::SetupStateOpeningFade() {
  StateMachine_.Add(
      State::OpeningFade,
      [this](State) {
        // The two fades are nested so that the picture is swapped only when the white is full. The
        // machine stays in OpeningFade for both halves, 0.5 + 0.5 = 1.0, and moves on when the
        // white has cleared again.
        EndingStage::FadeIn(kFadeTime, [this] {
          EndingStage::ForceCloseStaffRoll();
          EndingStage::ShowIllustration(EndingStage::Illustration::Solo);
          EndingStage::FadeOut(kFadeTime, [this] { StateMachine_.Change(State::OpeningFirst); });
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController05::SetupStateOpeningFirst() {
  EndingSteps::AddWait(StateMachine_, State::OpeningFirst, OpeningFirstTimer_, State::OpeningSecond);
}

void EndingController05::SetupStateOpeningSecond() {
  EndingSteps::AddTalk(StateMachine_, State::OpeningSecond,
                       {TextID::Npc00_Name, {TextID::Ending05_00, TextID::Ending05_01}}, State::End);
}

// The end screen is opened here, so by the time it appears the talk over the picture is over.
void EndingController05::SetupStateEnd() {
  StateMachine_.Add(
      State::End,
      [](State) {
        EndingStage::ForceCloseStaffRoll();
        EndingStage::OpenEndScreen();
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
