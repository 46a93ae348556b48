/*
 * Plays a short dialogue scene between two white screens. Awake registers the states, all but End
 * built by EndingSteps, which is told the state that follows each fade, wait and talk; Play enters
 * FadeOut, and the chain then runs by itself to End. The staff roll spans the scene: it is opened
 * on entering FadeOut, switched at Wait00 and closed on entering End.
 */
#include "game/ending/scenes/EndingController01.h"

#include "game/ending/scenes/EndingSteps.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/kit/UIManager.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using State = EndingController01::State;

// Named for the white, not the picture: kFadeOut clears the white in 1 s, kFadeIn brings it back
// in 2 s.
constexpr float kFadeOut = 1.0f;
constexpr float kFadeIn = 2.0f;

}  // namespace

void EndingController01::Awake() {
  StateMachine_.Setup(this, State::None,
                      {&EndingController01::SetupStateNone, &EndingController01::SetupStateFadeOut,
                       &EndingController01::SetupStateWait00, &EndingController01::SetupStateTalk00,
                       &EndingController01::SetupStateTalk01, &EndingController01::SetupStateWait01,
                       &EndingController01::SetupStateFadeIn, &EndingController01::SetupStateEnd});
}

void EndingController01::Update() { StateMachine_.UpdateState(); }

void EndingController01::Play() { StateMachine_.Change(State::FadeOut); }

void EndingController01::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

void EndingController01::SetupStateFadeOut() {
  EndingSteps::AddFade(StateMachine_, State::FadeOut, Fade::FromWhite, kFadeOut, State::Wait00, [this](State) {
    const UI::UIManager* ui = UI::UIManager::I();
    if (UI::LeftBugNumberUI* counter = ui != nullptr ? ui->LeftBugNumber() : nullptr) counter->Close();
    // CameraPos_ is read when the state is entered, not when Awake registers it, so it has to be
    // set before Play.
    EndingStage::CutCamera(CameraPos_);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
  });
}

void EndingController01::SetupStateWait00() {
  EndingSteps::AddWait(StateMachine_, State::Wait00, Wait00Timer_, State::Talk00,
                       [](State) { EndingStage::OpenStaffRoll(EndingStage::StaffRoll::DirectorAndStory); });
}

void EndingController01::SetupStateTalk00() {
  EndingSteps::AddTalk(StateMachine_, State::Talk00, {TextID::Npc02_Name, {TextID::Ending_01_00}}, State::Talk01);
}

void EndingController01::SetupStateTalk01() {
  EndingSteps::AddTalk(StateMachine_, State::Talk01, {TextID::Npc03_Name, {TextID::Ending_01_01}}, State::Wait01);
}

void EndingController01::SetupStateWait01() {
  EndingSteps::AddWait(StateMachine_, State::Wait01, Wait01Timer_, State::FadeIn);
}

void EndingController01::SetupStateFadeIn() {
  EndingSteps::AddFade(StateMachine_, State::FadeIn, Fade::ToWhite, kFadeIn, State::End);
}

void EndingController01::SetupStateEnd() {
  // Entered from the fade to white, so the staff roll is closed at the end of the scene and not
  // during the talks.
  StateMachine_.Add(
      State::End, [](State) { EndingStage::ForceCloseStaffRoll(); }, Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
