/*
 * Drives the pause menu by clicks, keys and gamepad buttons, and checks the state, the shown
 * objects, the analytics reports, the sound steps and the store file. PauseTest gives a test its
 * own scene and a count of ended pauses, and two derived fixtures run one test body over a table
 * of pages or of volume presses. Reports are compared as whole lists, so an extra, missing or
 * reordered report fails. For that reason ClearReports is called right before the action under
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PauseTestScene.h"
#include "TempDir.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/render/Button.h"
#include "engine/render/UiSystem.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/kit/SideWindows.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/pause/SoundVolumeUI.h"
#include "game/ui/tutorial/TutorialPageTexts.h"

namespace {

using ui_test::IsShown;
using ui_test::PauseTestScene;
using ui_test::TextOf;
using State = App::scripts::UI::PauseUIManager::State;
using App::scripts::System::SaveDataManager;
using Reports = std::vector<std::string>;

// The game's pause state: the menu's back button ends the pause, which
// closes the pages.
class PauseTest : public ::testing::Test {
 protected:
  // The count goes up only in this callback, so it tells a pause the player ended with back from
  // one closed by ForceClose or by the yes answer, which leave it alone. The callback has to close
  // the pages itself. The step afterwards lets the screen take in the opened menu.
  void OpenFromGame() {
    scene_.pause->Open([this] {
      ++ended_;
      scene_.pause->Close();
    });
    scene_.screen.Step();
  }
  void Click(const std::string& name) { scene_.screen.ClickObject(name); }
  // Press and release go into separate steps, so the press is seen while the button is down, and
  // the button is up again before the next tap.
  void TapButton(engine::GamepadButton button) {
    scene_.screen.input().InjectGamepadButton(button, true);
    scene_.screen.Step();
    scene_.screen.input().InjectGamepadButton(button, false);
    scene_.screen.Step();
  }

  // The test framework makes a new fixture object for each test, so the scene is fresh and the
  // count starts at 0.
  PauseTestScene scene_;
  int ended_ = 0;
};

TEST_F(PauseTest, TheRegistryHoldsThePauseHiddenUntilOpened) {
  EXPECT_EQ(App::scripts::UI::UIManager::I()->PauseManager(), scene_.pause);
  EXPECT_EQ(scene_.CurrentState(), State::None);
  for (const char* name : {"PauseVeil", "PauseMenu", "PauseSetting", "PauseToTitle", "PauseTutorial", "PauseCharaList",
                           "PauseCommandList", "PauseBackButton", "PauseTitleBackButton"}) {
    EXPECT_FALSE(IsShown(scene_.screen.scene(), name)) << name;
  }
  OpenFromGame();
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseMenu"));
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseBackButton"));
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseVeil"));
  Click("PauseBackButton");
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseMenu"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseBackButton"));
  // One report covers the whole visit: opening reports the menu's view, and leaving by back adds
  // nothing.
  EXPECT_EQ(scene_.Reports(), Reports{"view Menu"});
}

// One row of the page table: the menu entry to click, the page object it must show, and the state
// that goes with it.
struct PageCase {
  const char* button;
  const char* page;
  State state;
  Reports reports;  // from pressing the menu button to the menu again
};

class PausePageTest : public PauseTest, public ::testing::WithParamInterface<PageCase> {};

// Each page reports its view and its opening, and its back button reports
// the closing and returns to the menu, which is reported again.
TEST_P(PausePageTest, APageOpensFromTheMenuAndItsBackButtonReturnsToTheMenu) {
  const PageCase& page = GetParam();
  OpenFromGame();
  // Drops the view report of the opening, so the "view Menu" at the end of the expected list can
  // only come from the return.
  scene_.ClearReports();
  Click(page.button);
  EXPECT_EQ(scene_.CurrentState(), page.state);
  EXPECT_TRUE(IsShown(scene_.screen.scene(), page.page));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseMenu"));
  Click("PauseBackButton");
  EXPECT_EQ(scene_.CurrentState(), State::Menu);
  EXPECT_FALSE(IsShown(scene_.screen.scene(), page.page));
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseMenu"));
  // Back on a page stays inside the pause: the callback given to Open hasn't run.
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(scene_.Reports(), page.reports);
}

// The doubled backslash in the source is a single one in the report. The question about the title
// has no row here, because back on it ends the pause instead of returning to the menu. The page
// names double as test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, PausePageTest,
                         ::testing::Values(PageCase{"PauseSettingButton",
                                                    "PauseSetting",
                                                    State::Setting,
                                                    {"view MenuSetting", "Button / Open | Menu_Setting \\ 0",
                                                     "Button / Close | Menu_Setting \\ 0", "view Menu"}},
                                           PageCase{"PauseTutorialButton",
                                                    "PauseTutorial",
                                                    State::Tutorial,
                                                    {"view MenuTutorial", "Button / Open | Menu_Tutorial \\ 0",
                                                     "Button / Close | Menu_Tutorial \\ 0", "view Menu"}},
                                           PageCase{"PauseCharaListButton",
                                                    "PauseCharaList",
                                                    State::CharaList,
                                                    {"view MenuCharaList", "Button / Open | Menu_CharaList \\ 0",
                                                     "Button / Close | Menu_CharaList \\ 0", "view Menu"}},
                                           PageCase{"PauseCommandListButton",
                                                    "PauseCommandList",
                                                    State::CommandList,
                                                    {"view MenuCommandList", "Button / Open | Menu_CommandList \\ 0",
                                                     "Button / Close | Menu_CommandList \\ 0", "view Menu"}}),
                         [](const ::testing::TestParamInfo<PageCase>& param) { return std::string(param.param.page); });

// The return to the title's answers, found by what they say.
const std::vector<std::string> kToTitleAnswers{"PauseToTitleYesButton", "PauseToTitleNoButton"};

// Takes both answers in one pause: no leaves the menu up, so the question can be opened a second
// time without opening the pause again.
TEST_F(PauseTest, NoOnTheReturnToTitleGoesBackToTheMenuAndYesRunsTheTitleAction) {
  int toTitle = 0;
  scene_.pause->SetToTitleAction([&] { ++toTitle; });
  OpenFromGame();
  scene_.ClearReports();
  Click("PauseToTitleButton");
  EXPECT_EQ(TextOf(scene_.screen.scene(), "PauseToTitleMessage"), "タイトルに もどりますか？");
  // The answer is picked by its caption, "no" here and "yes" below, so captions swapped between
  // the two buttons would make the test fail.
  scene_.screen.ClickButtonLabelled(kToTitleAnswers, "いいえ");
  EXPECT_EQ(scene_.CurrentState(), State::Menu);
  EXPECT_EQ(toTitle, 0);
  // The menu was the last view: coming back to it is not reported twice.
  EXPECT_EQ(scene_.Reports(), (Reports{"Button / Open | Menu_ToTitle \\ 0", "Button / Dialog_No | Menu_ToTitle \\ 0"}));

  scene_.ClearReports();
  Click("PauseToTitleButton");
  scene_.screen.ClickButtonLabelled(kToTitleAnswers, "はい");
  // Yes runs the title action and closes the pause by itself. The callback from Open is left out,
  // which is why the count of ended pauses stays 0 further down.
  EXPECT_EQ(toTitle, 1);
  EXPECT_EQ(scene_.CurrentState(), State::None);
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseToTitle"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseBackButton"));
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(scene_.Reports(),
            (Reports{"Button / Open | Menu_ToTitle \\ 0", "Button / Dialog_Yes | Menu_ToTitle \\ 0"}));
}

// The back button and the keys differ on this question: a click on back runs the callback from
// Open and closes everything, while the keys, tested next, answer no and keep the pause.
TEST_F(PauseTest, BackOnTheReturnToTitleQuestionEndsThePause) {
  OpenFromGame();
  Click("PauseToTitleButton");
  Click("PauseBackButton");
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(scene_.CurrentState(), State::None);
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseToTitle"));
}

// Escape, X and the pad's B answer the question no and close only it; the
// keys' focus starts on no, so a player pressing on by habit stays in the game.
TEST_F(PauseTest, TheKeysAnswerTheReturnToTitleQuestionNoAndKeepThePause) {
  int toTitle = 0;
  scene_.pause->SetToTitleAction([&] { ++toTitle; });
  // The names serve the failure trace. A further way to cancel needs only a row here, as long as
  // it too ends on the menu.
  const std::vector<std::pair<const char*, std::function<void()>>> cancels{
      {"Escape", [this] { scene_.screen.TapKey(engine::Key::Escape); }},
      {"X", [this] { scene_.screen.TapKey(engine::Key::X); }},
      {"the pad's B", [this] { TapButton(engine::GamepadButton::B); }},
      {"the pad's Start", [this] { TapButton(engine::GamepadButton::Start); }}};
  OpenFromGame();
  // Each round ends on the menu, which is where the next one finds the entry to click.
  for (const auto& [name, cancel] : cancels) {
    SCOPED_TRACE(name);
    Click("PauseToTitleButton");
    // Stops the test when the question isn't up, since the cancel would then act on the menu and
    // end the pause.
    ASSERT_EQ(scene_.CurrentState(), State::ToTitle);
    // Cleared after the question has opened, so its "Open" report isn't in the list and the answer
    // stands alone.
    scene_.ClearReports();
    cancel();
    EXPECT_EQ(scene_.CurrentState(), State::Menu) << "back on the menu, not out of the pause";
    EXPECT_EQ(ended_, 0);
    EXPECT_EQ(scene_.Reports(), Reports{"Button / Dialog_No | Menu_ToTitle \\ 0"});
  }
  Click("PauseToTitleButton");
  scene_.screen.Step();  // the page is up for the highlight
  const engine::Button* focused = engine::UiSystem::Current()->navigation().focused();
  // An assertion that stops the test, because the pointer is used on the next line.
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->gameObject().name(), "PauseToTitleNoButton");
  // Return presses the focused button, so this proves that the focus acts as well as where it is.
  scene_.screen.TapKey(engine::Key::Return);
  EXPECT_EQ(scene_.CurrentState(), State::Menu) << "Return on the focus said no";
  EXPECT_EQ(toTitle, 0);
}

// Checks the flag when closed, on the menu, on the five pages, and again after ForceClose.
TEST_F(PauseTest, OnlyTheCharacterListLetsThePlayerAddThemselves) {
  EXPECT_FALSE(scene_.pause->IsAddPlayer());
  OpenFromGame();
  EXPECT_FALSE(scene_.pause->IsAddPlayer()) << "the menu";
  const std::vector<std::pair<const char*, bool>> pages{{"PauseSettingButton", false},
                                                        {"PauseToTitleButton", false},
                                                        {"PauseTutorialButton", false},
                                                        {"PauseCharaListButton", true},
                                                        {"PauseCommandListButton", false}};
  for (const auto& [button, addPlayer] : pages) {
    Click(button);
    EXPECT_EQ(scene_.pause->IsAddPlayer(), addPlayer) << button;
    // Every page must be left for the menu before the next entry can be clicked. On the title
    // question back would end the pause, so its no button is used.
    if (scene_.CurrentState() == State::ToTitle) {
      Click("PauseToTitleNoButton");
    } else {
      Click("PauseBackButton");
    }
  }
  scene_.pause->ForceClose();
  EXPECT_FALSE(scene_.pause->IsAddPlayer());
}

TEST_F(PauseTest, ForceCloseOnTheSettingsPageClosesWithoutEndingThePause) {
  OpenFromGame();
  Click("PauseSettingButton");
  // ForceClose skips the callback from Open, so the count stays 0 although a pause was open.
  scene_.pause->ForceClose();
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(scene_.CurrentState(), State::None);
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseSetting"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseBackButton"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseVeil"));
  // Opened again, the menu's back button ends the new pause only.
  OpenFromGame();
  Click("PauseBackButton");
  // The count is 1 and not 2: the callback of the pause that was forced shut didn't run late.
  EXPECT_EQ(ended_, 1);
}

TEST_F(PauseTest, ADisabledBackButtonStaysShownAndIgnoresPressesAndKeys) {
  OpenFromGame();
  // Disabling covers the click and the key alike while the button stays visible.
  scene_.pause->SetButtonEnable(false);
  Click("PauseBackButton");
  scene_.screen.TapKey(engine::Key::Escape);
  EXPECT_EQ(ended_, 0);
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseBackButton"));
  scene_.pause->SetButtonEnable(true);
  Click("PauseBackButton");
  // Exactly 1: the two presses made while the button was disabled were dropped, not kept for
  // later.
  EXPECT_EQ(ended_, 1);
}

// Two presses, two levels: the first goes from the character list to the menu, the second from the
// menu out of the pause.
TEST_F(PauseTest, EscapeAndTheGamepadsStartPressTheBackButtonOfThePageShown) {
  OpenFromGame();
  Click("PauseCharaListButton");
  scene_.screen.TapKey(engine::Key::Escape);
  EXPECT_EQ(scene_.CurrentState(), State::Menu);
  TapButton(engine::GamepadButton::Start);
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(scene_.CurrentState(), State::None);
  scene_.screen.TapKey(engine::Key::Escape);
  EXPECT_EQ(ended_, 1) << "a closed pause takes no keys";
}

// B depends on how the pause was opened. Opened from the game, the character list ignores it;
// opened from the title, it goes back. The title question is an exception inside the game's pause,
// as B answers no there.
TEST_F(PauseTest, InTheGameTheGamepadsBIsLeftToTheConsoleFromTheTitleItGoesBack) {
  OpenFromGame();
  Click("PauseCharaListButton");
  TapButton(engine::GamepadButton::B);
  EXPECT_EQ(scene_.CurrentState(), State::CharaList);
  EXPECT_EQ(ended_, 0);

  // A count of its own, since the title's opening takes its own callback and doesn't touch the
  // fixture's.
  int ended = 0;
  // Closes the game's pause first, so the title's opening starts from a closed one.
  scene_.pause->ForceClose();
  scene_.pause->OpenFromTitle([&] { ++ended; });
  scene_.screen.Step();
  TapButton(engine::GamepadButton::B);
  EXPECT_EQ(ended, 1);
}

TEST_F(PauseTest, TheCommandListIsWrittenAfreshAtEveryOpening) {
  OpenFromGame();
  Click("PauseCommandListButton");
  EXPECT_EQ(TextOf(scene_.screen.scene(), "PauseCommandSlot0"), "??? ????");
  Click("PauseBackButton");
  // Set while the menu is up, so the page has to pick the command up when it opens again.
  scene_.commands->Set("DEL ROCK");
  Click("PauseCommandListButton");
  EXPECT_EQ(TextOf(scene_.screen.scene(), "PauseCommandSlot0"), "DEL ROCK");
  EXPECT_EQ(TextOf(scene_.screen.scene(), "PauseCommandSlot1"), "??? ????");
  // The last slot: the page has fourteen, numbered 0 to 13.
  EXPECT_EQ(TextOf(scene_.screen.scene(), "PauseCommandSlot13"), "??? ????");
}

// A plain test without the fixture, because PauseTest builds its scene with the command registry.
TEST(PauseCommandListTest, WithoutACommandRegistryThePageOpensOnItsPlaceholders) {
  PauseTestScene scene(PauseTestScene::Options{.withCommands = false});
  scene.pause->Open([] {});
  scene.screen.ClickObject("PauseCommandListButton");
  EXPECT_TRUE(IsShown(scene.screen.scene(), "PauseCommandList"));
  // The missing registry is logged, so an empty page can be told from a player who has found no
  // commands yet.
  EXPECT_TRUE(scene.log.Contains("[PauseCommandList] no command registry in the scene"));
  for (int index = 0; index < 14; ++index) {
    EXPECT_EQ(TextOf(scene.screen.scene(), "PauseCommandSlot" + std::to_string(index)), "??? ????") << index;
  }
}

// Nine villagers fill cards 0 to 8, which leaves card 9 for the player.
TEST_F(PauseTest, TheCharacterListNamesTheVillagersAndThePlayerOnlyOnceAddedBack) {
  OpenFromGame();
  Click("PauseCharaListButton");
  const std::vector<std::string> villagers{"ARIA", "CAIN", "ZECT", "NAVY", "GLEN", "JADE", "NOAH", "LILY", "VUVA"};
  for (std::size_t index = 0; index < villagers.size(); ++index) {
    EXPECT_EQ(TextOf(scene_.screen.scene(), "PauseCharaName" + std::to_string(index)), villagers[index]) << index;
  }
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseCharaCard9"));
  // Called while the page is open: the card must show at once, without a step or a second opening.
  scene_.pause->AddPlayer();
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseCharaCard9"));
  EXPECT_EQ(TextOf(scene_.screen.scene(), "PauseCharaName9"), App::scripts::System::PlayerName::Get());
}

// The button's number picks the tutorial: button 2 must play "Tutorial02" and is reported under
// that name.
TEST_F(PauseTest, ATutorialButtonPlaysItsTutorialOverTheDimmedPage) {
  OpenFromGame();
  Click("PauseTutorialButton");
  scene_.ClearReports();
  Click("PauseTutorialButton2");
  EXPECT_EQ(scene_.Reports(), Reports{"Button / Tutorial02 | Menu_Tutorial \\ 0"});
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "Tutorial02"));
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseTutorialFade"));
  scene_.screen.TapKey(engine::Key::Escape);
  EXPECT_EQ(scene_.CurrentState(), State::Tutorial) << "the keys belong to the tutorial while it plays";
  // The middle of the default 1920 by 1080 screen. The tutorial has one page, so a single click
  // ends it, and the pause is back on the tutorial page with its fade gone.
  scene_.screen.ClickCanvas({960.0f, 540.0f});  // the tutorial's only page
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "Tutorial02"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseTutorialFade"));
  EXPECT_EQ(scene_.CurrentState(), State::Tutorial);
}

// Each tutorial button names what the tutorial it plays shows: every subject
// of its caption heads a page the player sees in the game's own book, and it
// names a window still to come (the memo pad, the items) exactly while the
// page on that window shows.
struct TutorialCaptionCase {
  // Serves as the index into the book and as the number in the object names, so the three have to
  // keep the same order.
  std::size_t tutorial;
  std::vector<std::string> subjects;
};

// Any window but the memo pad gets the word for items. A further kind of window needs its own case
// here, or the caption check below looks for the wrong word.
const char* WordFor(App::scripts::UI::SideWindow window) {
  return window == App::scripts::UI::SideWindow::MemoPad ? "メモ" : "アイテム";
}

TEST_F(PauseTest, EveryTutorialButtonNamesWhatItsTutorialShows) {
  const auto book =
      App::scripts::Tutorial::LoadTutorialPages(testing_support::SourceDir() / "content/ui/tutorials.json");
  const TutorialCaptionCase cases[] = {{0, {"あるく", "はなす"}}, {1, {"コマンド"}}, {2, {"バグ"}}, {3, {"ダイヤル"}}};
  OpenFromGame();
  Click("PauseTutorialButton");
  for (const TutorialCaptionCase& row : cases) {
    const std::string button = "PauseTutorialButton" + std::to_string(row.tutorial);
    const std::string played = "Tutorial0" + std::to_string(row.tutorial);
    const std::string caption = TextOf(scene_.screen.scene(), button + "Label");
    Click(button);
    EXPECT_TRUE(IsShown(scene_.screen.scene(), played)) << button;
    // Ends the tutorial, so that the next round can click its button on the tutorial page.
    scene_.screen.ClickCanvas({960.0f, 540.0f});  // the test tutorial's only page
    std::string headings;
    // The line break after each heading keeps a subject from matching across the end of one
    // heading and the start of the next.
    for (const auto& page : App::scripts::Tutorial::ShownPages(book[row.tutorial])) headings += page.heading + "\n";
    // A subject must be in both places: in the caption, so the button announces it, and in a shown
    // heading, so the tutorial delivers it.
    for (const std::string& subject : row.subjects) {
      EXPECT_NE(caption.find(subject), std::string::npos) << button << " reads " << caption << ", not " << subject;
      EXPECT_NE(headings.find(subject), std::string::npos) << played << " shows no page on " << subject;
    }
    for (const auto& page : book[row.tutorial]) {
      // A page that waits for no window has nothing to check here.
      if (!page.waitsFor) continue;
      // Both sides must agree. For a page waiting on the memo pad, the caption has to hold the
      // memo word once that window is built and must not hold it before. Building a window
      // therefore calls for a new caption too.
      EXPECT_EQ(caption.find(WordFor(*page.waitsFor)) != std::string::npos, App::scripts::UI::IsBuilt(*page.waitsFor))
          << button << " reads " << caption << " while the page " << page.heading
          << (App::scripts::UI::IsBuilt(*page.waitsFor) ? " shows" : " waits");
    }
  }
}

// The volumes: reports, the sound manager's steps and the save data.
struct VolumeCase {
  const char* name;
  bool fromTitle;
  const char* button;
  // Applied to both the music and the effects before the page opens; the expected step is checked
  // on the one whose button is pressed.
  int startStep;
  int expectedStep;
  const char* report;
};

class PauseVolumeTest : public PauseTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(PauseVolumeTest, APressChangesTheStepReportsItAndSavesIt) {
  const VolumeCase& volume = GetParam();
  // The button's name decides which volume is checked: "BgmPlusButton" is the music,
  // "SeMinusButton" falls to the effects.
  const bool isBgm = std::string(volume.button).starts_with("Bgm");
  scene_.sound->SetBGMVolume(volume.startStep);
  scene_.sound->SetSEVolume(volume.startStep);
  // From the title the settings page is up at once; from the game it takes a click on the menu.
  if (volume.fromTitle) {
    scene_.pause->OpenFromTitle([] {});
  } else {
    OpenFromGame();
    Click("PauseSettingButton");
  }
  // A stale value in the store shows that the press itself saves the step.
  scene_.store->SetInt(isBgm ? SaveDataManager::kBGMKey : SaveDataManager::kSEKey, 99);
  scene_.ClearReports();
  Click(volume.button);
  EXPECT_EQ(scene_.Reports(), Reports{volume.report});
  EXPECT_EQ(isBgm ? scene_.sound->GetBGMVolume() : scene_.sound->GetSEVolume(), volume.expectedStep);
  // Read from the file, so the press must have written the step out and not just changed it in
  // memory.
  EXPECT_EQ(scene_.StoredInt(isBgm ? SaveDataManager::kBGMKey : SaveDataManager::kSEKey), volume.expectedStep);
  const std::string row = isBgm ? "Bgm" : "Se";
  for (int bar = 0; bar < App::scripts::UI::SoundVolumeUI::kBarCount; ++bar) {
    // Bars count from 0, so step 4 shows bars 0 to 3 and hides the rest, and step 0 hides them
    // all.
    EXPECT_EQ(IsShown(scene_.screen.scene(), row + "Bar" + std::to_string(bar)), bar < volume.expectedStep) << bar;
  }
}

// The limits are part of the table: minus at 0 stays 0 and plus at 7 stays 7, yet the press is
// still reported and saved. The category tells where the page was opened, Menu_Setting in the game
// and Title_Setting from the title.
INSTANTIATE_TEST_SUITE_P(
    Presses, PauseVolumeTest,
    ::testing::Values(
        VolumeCase{"MenuBgmPlus", false, "BgmPlusButton", 3, 4, "Button / BGM | Menu_Setting \\ 4"},
        VolumeCase{"MenuSeMinus", false, "SeMinusButton", 3, 2, "Button / SE | Menu_Setting \\ 2"},
        VolumeCase{"MenuBgmMinusAtZero", false, "BgmMinusButton", 0, 0, "Button / BGM | Menu_Setting \\ 0"},
        VolumeCase{"MenuSePlusAtTop", false, "SePlusButton", 7, 7, "Button / SE | Menu_Setting \\ 7"},
        VolumeCase{"TitleBgmPlus", true, "BgmPlusButton", 3, 4, "Button / BGM | Title_Setting \\ 4"},
        VolumeCase{"TitleSeMinusAtZero", true, "SeMinusButton", 0, 0, "Button / SE | Title_Setting \\ 0"}),
    [](const ::testing::TestParamInfo<VolumeCase>& param) { return std::string(param.param.name); });

// The two ways into the settings page share its controls but not the back button or the report
// category, and the first visit must leave nothing behind for the second.
TEST_F(PauseTest, TheTitlesSettingsPageHasItsOwnBackButtonAndReportsNoViews) {
  int ended = 0;
  scene_.pause->OpenFromTitle([&] { ++ended; });
  scene_.screen.Step();
  EXPECT_EQ(scene_.CurrentState(), State::Setting);
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseSetting"));
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseTitleBackButton"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseBackButton"));
  scene_.screen.ClickObject("PauseTitleBackButton");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(scene_.CurrentState(), State::None);
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseTitleBackButton"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseSetting"));
  // Neither a view nor an opening or closing is reported for the title's visit.
  EXPECT_TRUE(scene_.Reports().empty());

  // The game's pause after it reports the game's settings again.
  OpenFromGame();
  Click("PauseSettingButton");
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseTitleBackButton"));
  scene_.ClearReports();
  Click("BgmPlusButton");
  // The scene starts at step 3, so one press on plus reports 4, under the game's category although
  // the title had the page before.
  EXPECT_EQ(scene_.Reports(), Reports{"Button / BGM | Menu_Setting \\ 4"});
}

TEST_F(PauseTest, TheKeysHighlightStartsOnTheMenusFirstEntry) {
  // Sent before the pause opens, so the keys are already in use when the menu comes up.
  scene_.screen.TapKey(engine::Key::Down);  // the player uses the keys
  OpenFromGame();
  // One step more than OpenFromGame makes, with the menu already up, before the focus is read.
  scene_.screen.Step();
  const engine::Button* focused = engine::UiSystem::Current()->navigation().focused();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->gameObject().name(), "PauseSettingButton");
}

// The key does what a click on the title's back button does: it runs the callback once and closes
// the page.
TEST_F(PauseTest, EscapeLeavesTheTitlesSettingsPage) {
  int ended = 0;
  scene_.pause->OpenFromTitle([&] { ++ended; });
  scene_.screen.Step();
  scene_.screen.TapKey(engine::Key::Escape);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(scene_.CurrentState(), State::None);
}

TEST_F(PauseTest, AStepOutsideTheBarsIsShownAtTheTopAndSaidSo) {
  // Goes in before the page opens, since the page is where the step is compared with the bars.
  scene_.sound->SetBGMVolume(12);  // a damaged save
  OpenFromGame();
  Click("PauseSettingButton");
  EXPECT_TRUE(scene_.log.Contains("[SoundVolumeUI] \"BgmVolume\": volume step 12 is outside 0..7; shown as 7"));
  // With bars numbered from 0, bar 6 is the seventh and belongs to step 7.
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "BgmBar6"));
  scene_.ClearReports();
  Click("BgmPlusButton");
  EXPECT_EQ(scene_.Reports(), Reports{"Button / BGM | Menu_Setting \\ 7"});
  // Plus from 12 lands on 7, not 13, so the first press brings the sound manager back into the
  // range.
  EXPECT_EQ(scene_.sound->GetBGMVolume(), 7);
}

TEST_F(PauseTest, EscapeBelongsToTheConsoleTypedIntoFromThePause) {
  auto& console = App::scripts::UI::BuildConsoleWindow(scene_.screen.scene(), scene_.screen.skin());
  // Registered with the UI manager before the pause opens, as a scene with a console would have
  // it.
  App::scripts::UI::UIManager::I()->SetConsoleWindow(console);
  OpenFromGame();
  Click("PauseSettingButton");
  int escaped = 0;
  // The first callback takes typed text and does nothing here; the second counts the escapes the
  // console receives.
  console.Open([](const std::string&) {}, [&] { ++escaped; });
  scene_.screen.TapKey(engine::Key::Escape);
  EXPECT_EQ(escaped, 1);
  // One key press has one receiver: the console got it, so the settings page is still open
  // beneath.
  EXPECT_EQ(scene_.CurrentState(), State::Setting);
}

// The title's page isn't closed first. Opening from the game has to replace it fully, the state,
// the page and the back button, or two back buttons would show at once.
TEST_F(PauseTest, TheGamesPauseOverTheTitlesSettingsPageShowsOnlyItsOwnBackButton) {
  scene_.pause->OpenFromTitle([] {});
  OpenFromGame();
  EXPECT_EQ(scene_.CurrentState(), State::Menu);
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseSetting"));
  EXPECT_FALSE(IsShown(scene_.screen.scene(), "PauseTitleBackButton"));
  EXPECT_TRUE(IsShown(scene_.screen.scene(), "PauseBackButton"));
}

}  // namespace
