// The word wheels on the authored world, by the keys and the pad: explained
// where the first ones appear, once a game; left without an answer by B or
// Escape; a wrong answer said in a line; the cell's lock saying it opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/render/UiText.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/TextTable.h"
#include "game/system/flow/GameModeManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/riddle/InputNazoWindowUI.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialPageTexts.h"

namespace {

using App::scripts::System::SaveDataManager;
using App::scripts::Tutorial::TutorialManager;
using App::scripts::UI::UIManager;
using Define::Flag;
using Mode = App::scripts::System::GameModeManager::State;
using engine::Key;
using tinkerlight::world_content::AuthoredScene;
using tinkerlight::world_content::PlayerNamed;

// The wheels' tutorial as the game shows it: its pages on windows the game has.
int WordWheelsTutorialPages() {
  const auto book =
      App::scripts::Tutorial::LoadTutorialPages(std::string(TINKERLIGHT_BUILD_ASSETS_DIR) + "/ui/tutorials.json");
  return static_cast<int>(
      App::scripts::Tutorial::ShownPages(book[static_cast<std::size_t>(TutorialManager::Tutorial::Tutorial03)]).size());
}

constexpr int kFadeFrames = 33;

bool TutorialPlays() { return TutorialManager::I()->IsPlaying(); }
bool WheelsOpen() {
  return UIManager::I()->InputNazoWindow()->IsOpen() || UIManager::I()->InputNazoWindow2()->IsOpen();
}

class WordWheelsTest : public ::testing::Test {
 protected:
  explicit WordWheelsTest(std::initializer_list<Flag> saved = {Flag::Rock00_DelRock}) : scene_(saved) {
    scene_.Frames(kFadeFrames);
  }

  Mode State() { return scene_.Flow().CurrentState(); }
  std::string StateName() { return Brindle::Utility::ToString(State()); }
  bool Explained() { return scene_.store().GetInt(SaveDataManager::kWheelsExplainedKey, 0) != 0; }

  std::string MessageText() {
    engine::GameObject* text = scene_.scene().FindObject("MessageText");
    return text != nullptr && text->activeInHierarchy() ? text->GetComponent<engine::UiText>()->text() : "";
  }

  // NAVY's three pages and the letter's sheet, put away: the tutorial over
  // the sheet plays when it has not been seen, else the wheels open.
  void ReadTheLetter() {
    scene_.Warp("Npc07");
    for (int press = 0; press < 5; ++press) scene_.Tap(Key::Z);
  }

  void TurnTutorialPages(int pages) {
    for (int page = 0; page < pages; ++page) {
      ASSERT_TRUE(TutorialPlays()) << "page " << page + 1;
      scene_.Tap(Key::Z);
    }
    ASSERT_FALSE(TutorialPlays());
  }

  // Every wheel turned down as many times as listed, moving right after each.
  void SetWheels(const std::vector<int>& turns) {
    for (const int count : turns) {
      for (int i = 0; i < count; ++i) scene_.Tap(Key::Down);
      scene_.Tap(Key::Right);
    }
  }

  PlayerNamed name_{"KOVA"};
  AuthoredScene scene_;
};

TEST_F(WordWheelsTest, TheLettersTutorialExplainsTheWheelsOnceAGame) {
  ReadTheLetter();
  EXPECT_TRUE(TutorialPlays()) << "the tutorial over the letter";
  TurnTutorialPages(WordWheelsTutorialPages());
  ASSERT_EQ(StateName(), "NazoInput");
  EXPECT_TRUE(Explained()) << "remembered in the save";
  scene_.Tap(Key::X);
  ASSERT_EQ(StateName(), "Walk");

  ReadTheLetter();
  EXPECT_FALSE(TutorialPlays()) << "not at the next talk";
  EXPECT_EQ(StateName(), "NazoInput") << "the sheet's feed leads to the wheels at once";
  EXPECT_TRUE(WheelsOpen());
}

TEST_F(WordWheelsTest, ASavedGameThatWasShownTheWheelsIsNotShownThemAgain) {
  scene_.store().SetInt(SaveDataManager::kWheelsExplainedKey, 1);
  ReadTheLetter();
  EXPECT_FALSE(TutorialPlays());
  EXPECT_EQ(StateName(), "NazoInput");
}

struct LeaveCase {
  const char* what;
  std::function<void(AuthoredScene&)> press;
};

// X and Escape on the keyboard, B on the pad: the wheels close unanswered and
// the Escape does not also open the pause menu.
TEST_F(WordWheelsTest, BOrEscapeLeavesTheWheelsWithTheRiddleUnsolved) {
  const std::vector<LeaveCase> cases{
      {"X", [](AuthoredScene& scene) { scene.Tap(Key::X); }},
      {"Escape", [](AuthoredScene& scene) { scene.Tap(Key::Escape); }},
      {"the pad's B",
       [](AuthoredScene& scene) {
         scene.input().InjectGamepadButton(engine::GamepadButton::B, true);
         scene.Frames(1);
         scene.input().InjectGamepadButton(engine::GamepadButton::B, false);
         scene.Frames(1);
       }},
  };
  ReadTheLetter();
  TurnTutorialPages(WordWheelsTutorialPages());
  for (const LeaveCase& leave : cases) {
    SCOPED_TRACE(leave.what);
    if (State() != Mode::NazoInput) ReadTheLetter();
    ASSERT_EQ(StateName(), "NazoInput");
    SetWheels({0, 1, 3, 6});
    leave.press(scene_);
    scene_.Frames(10);
    EXPECT_EQ(StateName(), "Walk");
    EXPECT_FALSE(WheelsOpen());
    EXPECT_EQ(UIManager::I()->PauseManager()->CurrentState(), App::scripts::UI::PauseUIManager::State::None);
    EXPECT_FALSE(scene_.IsOn(Flag::Nazo_GardWife));
  }
}

struct AnswerCase {
  const char* what;
  Key confirm;
};

TEST_F(WordWheelsTest, AWrongAnswerIsSaidInALineOverTheWheelsBeforeTheyClose) {
  ReadTheLetter();
  TurnTutorialPages(WordWheelsTutorialPages());
  for (const AnswerCase answer : {AnswerCase{"Z", Key::Z}, AnswerCase{"Return", Key::Return}}) {
    SCOPED_TRACE(answer.what);
    if (State() != Mode::NazoInput) ReadTheLetter();
    scene_.Tap(answer.confirm);
    EXPECT_EQ(StateName(), "NazoInput");
    EXPECT_EQ(MessageText(), Define::ToText(Define::TextID::NazoWrong));
    EXPECT_TRUE(WheelsOpen()) << "the line comes before the window closes";
    // Presses for the wheels wait for the line.
    scene_.Tap(Key::Down);
    scene_.Tap(Key::Z);
    EXPECT_EQ(StateName(), "Walk");
    EXPECT_FALSE(WheelsOpen());
    EXPECT_EQ(MessageText(), "");
    EXPECT_FALSE(scene_.IsOn(Flag::Nazo_GardWife));
  }
}

class CellLockTest : public WordWheelsTest {
 protected:
  CellLockTest() : WordWheelsTest({Flag::Rock00_DelRock, Flag::Door01_AddDoor}) {}
};

// A player who meets the cell's lock before the letter learns the wheels over it.
TEST_F(CellLockTest, TheFirstWheelsMetAreExplainedOverThemAndTheLockSaysItOpens) {
  scene_.Warp("Door01");
  scene_.Tap(Key::Z);
  scene_.Tap(Key::Z);
  ASSERT_EQ(StateName(), "NazoInput");
  EXPECT_TRUE(WheelsOpen());
  EXPECT_TRUE(Explained());
  // Z turns the tutorial's pages, it answers nothing.
  TurnTutorialPages(WordWheelsTutorialPages());
  EXPECT_EQ(StateName(), "NazoInput");
  EXPECT_EQ(MessageText(), "");

  SetWheels({3, 1, 4, 2});
  scene_.Tap(Key::Z);
  for (int frame = 0; frame < 30 && State() != Mode::NazoSuccessTalk; ++frame) scene_.Frames(1);
  ASSERT_EQ(StateName(), "NazoSuccessTalk");
  EXPECT_TRUE(scene_.IsOn(Flag::Nazo_KingNumLock));
  EXPECT_EQ(MessageText(), Define::ToText(Define::TextID::Key01_s01_00));
  scene_.Tap(Key::Z);
  EXPECT_EQ(StateName(), "Walk");

  // The letter's own tutorial is not shown again.
  ReadTheLetter();
  EXPECT_FALSE(TutorialPlays());
  EXPECT_EQ(StateName(), "NazoInput");
}

}  // namespace
