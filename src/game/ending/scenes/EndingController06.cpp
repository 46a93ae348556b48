/*
 * Plays a closing scene for two characters: they appear out of the white, a thanks is shown, a
 * picture replaces the view, four talks alternate between them, and a last pause leads to the end
 * screen. Play enters the first fade and each state starts its successor. The picture comes before
 * the talks, although the talk states have lower numbers. All four talks use the same page time,
 * either given directly or through ThePlayerSays.
 */
#include "game/ending/scenes/EndingController06.h"

#include "engine/core/GameObject.h"
#include "game/ending/scenes/EndingSteps.h"
#include "game/system/PlayerName.h"
#include "game/world/GimmickMove.h"
#include "game/world/PlayerBehaviour.h"

namespace App::scripts::Ending {
namespace {

using Define::TextID;
using EndingSteps::Fade;
using EndingSteps::TalkLines;
using State = EndingController06::State;

constexpr float kFadeTime = 0.5f;
constexpr float kStandingSpeed = 0.5f;
// In the last look at each other their frames barely change.
constexpr float kLastLookSpeed = 0.1f;

// The player's own lines: their name on the plate.
TalkLines ThePlayerSays(std::vector<TextID> lines) {
  // The name is fetched when the lines are built, which is when SetupStateTalk01 and
  // SetupStateTalk03 run, and not when the talk starts. A player name must therefore be known by
  // then.
  return {
      TextID::PlayerName, std::move(lines), EndingController06::kPageTime, {App::scripts::System::PlayerName::Get()}};
}

}  // namespace

void EndingController06::Awake() {
  // The play order is not the list order: Wait00 goes to OpeningFade, then OpeningFirst, and only
  // then back to Talk00. To move a step, change the next state in its setup method, not its place
  // here.
  StateMachine_.Setup(
      this, State::None,
      {&EndingController06::SetupStateNone, &EndingController06::SetupStateFadeOut,
       &EndingController06::SetupStateWait00, &EndingController06::SetupStateTalk00,
       &EndingController06::SetupStateTalk01, &EndingController06::SetupStateTalk02,
       &EndingController06::SetupStateTalk03, &EndingController06::SetupStateWait01, &EndingController06::SetupStateEnd,
       &EndingController06::SetupStateOpeningFade, &EndingController06::SetupStateOpeningFirst});
}

void EndingController06::Update() { StateMachine_.UpdateState(); }

void EndingController06::Play() { StateMachine_.Change(State::FadeOut); }

void EndingController06::SetupStateNone() { EndingSteps::AddNothing(StateMachine_, State::None); }

// The player is back: the player object comes back, and the stand-in with
// their look stands beside VUVA (the save still says the player was deleted,
// so the player object itself is taken out of the world again).
void EndingController06::SetupStateFadeOut() {
  EndingSteps::AddFade(StateMachine_, State::FadeOut, Fade::FromWhite, kFadeTime, State::Wait00, [this](State) {
    EndingStage::Face(Girl_, EndingStage::kFaceRight, kStandingSpeed);
    EndingStage::Place(Girl_, GirlPos_);
    if (Player::PlayerBehaviour* player = EndingStage::ThePlayer()) player->Appear();
    if (Player_ != nullptr) Player_->gameObject().SetActive(true);
    EndingStage::Face(Player_, EndingStage::kFaceLeft, kStandingSpeed);
    EndingStage::Place(Player_, PlayerPos_);
    EndingStage::CutCamera(CameraPos_);
    EndingStage::OpenStaffRoll(EndingStage::StaffRoll::None);
  });
}

void EndingController06::SetupStateWait00() {
  // The thanks last for Wait00Timer_, 2.5 seconds, between the two hooks that open and close the
  // staff roll.
  EndingSteps::AddWait(
      StateMachine_, State::Wait00, Wait00Timer_, State::OpeningFade,
      [](State) { EndingStage::OpenStaffRoll(EndingStage::StaffRoll::Thankyou); },
      [](State) { EndingStage::CloseStaffRoll(); });
}

void EndingController06::SetupStateOpeningFade() {
  StateMachine_.Add(
      State::OpeningFade,
      [this](State) {
        // Everything in this callback happens while the white is full, so neither the closing of
        // the staff roll nor the change of picture is seen. The second fade starts only from here;
        // started beside the first, it could uncover the view before the picture is up.
        EndingStage::FadeIn(kFadeTime, [this] {
          EndingStage::ForceCloseStaffRoll();
          EndingStage::ShowIllustration(EndingStage::Illustration::Repair);
          EndingStage::FadeOut(kFadeTime, [this] { StateMachine_.Change(State::OpeningFirst); });
        });
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void EndingController06::SetupStateOpeningFirst() {
  EndingSteps::AddWait(StateMachine_, State::OpeningFirst, OpeningFirstTimer_, State::Talk00);
}

void EndingController06::SetupStateTalk00() {
  EndingSteps::AddTalk(StateMachine_, State::Talk00, {TextID::Npc00_Name, {TextID::Ending06_00}, kPageTime},
                       State::Talk01);
}

void EndingController06::SetupStateTalk01() {
  EndingSteps::AddTalk(StateMachine_, State::Talk01, ThePlayerSays({TextID::Ending06_01}), State::Talk02);
}

void EndingController06::SetupStateTalk02() {
  EndingSteps::AddTalk(StateMachine_, State::Talk02, {TextID::Npc00_Name, {TextID::Ending06_02}, kPageTime},
                       State::Talk03);
}

void EndingController06::SetupStateTalk03() {
  // Both texts belong to one talk under the player's name. The second picture is put up from the
  // second hook, which is why Machine::Empty has to hold the first place.
  EndingSteps::AddTalk(StateMachine_, State::Talk03, ThePlayerSays({TextID::Ending06_03, TextID::Ending06_04}),
                       State::Wait01, Machine::Empty,
                       [](State) { EndingStage::ShowIllustration(EndingStage::Illustration::Repair2); });
}

void EndingController06::SetupStateWait01() {
  // The two characters are turned again for the last pause, now at 0.1 instead of the 0.5 set in
  // the first fade, a fifth of that speed. End follows after 2.5 seconds.
  EndingSteps::AddWait(StateMachine_, State::Wait01, Wait01Timer_, State::End, [this](State) {
    EndingStage::Face(Girl_, EndingStage::kFaceLeft, kLastLookSpeed);
    EndingStage::Face(Player_, EndingStage::kFaceUp, kLastLookSpeed);
  });
}

// The last state starts no other, so the end screen stays in charge and IsEnd keeps returning true
// until a new Play.
void EndingController06::SetupStateEnd() {
  StateMachine_.Add(
      State::End,
      [](State) {
        EndingStage::OpenEndScreen();
        EndingStage::ForceCloseStaffRoll();
      },
      Machine::EmptyUpdate, Machine::Empty);
}

}  // namespace App::scripts::Ending
