/*
 * Plays the title scene through the TitleScreen fixture with clicks, keys and waits, then judges
 * the outcome by the objects shown, the flow's state, the store and the log. Store values are set
 * before the load that should see them. A further LoadTitle on the same fixture stands for coming
 * back from the game, so things that happen once per run, such as the logo, are tested by loading
 * twice. The waits are in seconds and lean on the lengths of the flow's fades, so a changed fade
 * can fail a test whose rule still holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TitleScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/sound/SoundManager.h"
#include "game/system/Flag.h"
#include "game/system/PlayerPlace.h"
#include "game/system/SaveDataManager.h"
#include "game/system/flow/TitleModeManager.h"
#include "game/ui/title/CorvaneButton.h"
#include "game/ui/title/TitleBGManager.h"

namespace {

using App::scripts::System::SaveDataManager;
using App::scripts::System::TitleModeManager;
using App::scripts::UI::TitleBGManager;
using Mode = TitleModeManager::State;
using ui_test::IsShown;
using ui_test::TextOf;
using ui_test::TitleScreen;

// Asks the manager for the key, so that no test here spells out how a flag is stored.
std::string FlagKey(Define::Flag flag) { return SaveDataManager::FlagKey(flag); }

// A two-answer dialog's buttons, found by what they say.
const std::vector<std::string> kDialogAnswers{"DialogLeftButton", "DialogRightButton"};

// A game started before, as the game scene leaves the store.
void StartedBefore(engine::PreferencesStore& store) { store.SetInt(FlagKey(Define::Flag::IsStart), 1); }

// One fixture opens the title twice, first on a store with no game in it and then with the start
// flag set.
TEST(TitleFlowTest, ContinueShowsOnlyOnceAGameWasStarted) {
  TitleScreen title;
  title.ToTitleScreen();
  EXPECT_TRUE(IsShown(title.screen.scene(), "TitleStartButton"));
  EXPECT_FALSE(IsShown(title.screen.scene(), "TitleContinueButton")) << "a fresh install has nothing to continue";
  EXPECT_TRUE(IsShown(title.screen.scene(), "TitleMenuButton"));

  // The flag goes in between two loads: the button is looked for on the title loaded afterwards,
  // not on the one already open.
  StartedBefore(*title.store);
  title.LoadTitle();
  title.Wait(0.1f);
  EXPECT_TRUE(IsShown(title.screen.scene(), "TitleContinueButton"));
}

TEST(TitleFlowTest, AVillageTheTitleCannotReadIsLoggedAndTheTitleStillStartsAGame) {
  TitleScreen title;
  // The path exists but is a device, so a check for mere existence would let it through, and
  // reading it to its end would never finish. That the test reaches the name entry shows that the
  // load gave up.
  title.villageFile = "/dev/zero";
  title.ToNameEntry();
  EXPECT_TRUE(title.log.Contains("[TitleBG] the title shows no village: /dev/zero: is not a regular file"));
  // One line in the whole log means that loading stopped at the village file. A loader that went
  // on with an empty village would add a line for each thing it missed.
  EXPECT_EQ(title.log.Count("[TitleBG]"), 1u) << "no tile or prop is looked for";
}

// The second LoadTitle belongs to the same run, which is what makes the logo pass at once.
TEST(TitleFlowTest, TheLogoShowsOncePerRunAndReturningFromTheGameGoesStraightToTheTitle) {
  TitleScreen title;
  title.LoadTitle();
  title.Wait(0.1f);
  EXPECT_TRUE(IsShown(title.screen.scene(), "CorvaneLogo"));
  EXPECT_EQ(title.log.Count("Change TrackView : CorvaneLogo"), 1u);
  title.Wait(2.0f);
  EXPECT_FALSE(IsShown(title.screen.scene(), "CorvaneLogo"));

  // Emptied so that the count of 0 below speaks for the second visit alone; the first one already
  // logged the logo's view.
  title.log.Clear();
  title.LoadTitle();  // back from the game
  title.screen.Step();
  EXPECT_EQ(title.CurrentMode(), Mode::None) << "the logo passes on its first frame";
  EXPECT_FALSE(IsShown(title.screen.scene(), "CorvaneLogo"));
  title.Wait(2.0f);
  EXPECT_EQ(title.log.Count("Change TrackView : CorvaneLogo"), 0u);
}

TEST(TitleFlowTest, TheTitleMusicStartsOnceAVisitAtTheStoredVolumes) {
  TitleScreen title;
  // The two volumes differ, so a mix-up of the two keys would show in the checks below.
  title.store->SetInt(SaveDataManager::kBGMKey, 3);
  title.store->SetInt(SaveDataManager::kSEKey, 6);
  title.ToTitleScreen();
  // Two more seconds on the title give a repeated start of the music the time to appear in the
  // count.
  title.Wait(2.0f);
  EXPECT_EQ(title.log.Count("Play BGMOpening"), 1u);
  const auto* sound = Brindle::SoundManager::Scripts::SoundManager::I();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->GetBGMVolume(), 3);
  EXPECT_EQ(sound->GetSEVolume(), 6);
}

// Both buttons obey the same delay, so the test runs once with an empty store and once with a
// started game.
TEST(TitleFlowTest, StartAndContinueWaitForTheTitlesFirstSecond) {
  for (const bool started : {false, true}) {
    SCOPED_TRACE(started ? "continue" : "start");
    TitleScreen title;
    if (started) StartedBefore(*title.store);
    title.ToTitleScreen();
    // The second load begins a new visit without the logo, so the waits below count from a known
    // moment.
    title.LoadTitle();  // back from the game: the title is there at once
    title.Wait(0.7f);   // past the fade from black, which takes no presses

    const std::string button = started ? "TitleContinueButton" : "TitleStartButton";
    title.screen.ClickObject(button);
    title.Wait(0.1f);
    EXPECT_EQ(title.CurrentMode(), Mode::None) << "pressed within the first second";
    // The first click falls about 0.7 seconds into the visit and is ignored; this wait brings the
    // second to about 1.8 seconds, well past the limit. The ignored click must not be remembered
    // either, or the state would have changed by itself.
    title.Wait(1.0f);
    title.screen.ClickObject(button);
    title.screen.Step();
    // Continue goes straight to the fade into the game, while start on an empty store goes by way
    // of the name entry.
    EXPECT_EQ(title.CurrentMode(), started ? Mode::NextGameFade : Mode::ToInputNameFade);
  }
}

TEST(TitleFlowTest, ContinueTakesTheStoredNameOrKova) {
  struct Case {
    const char* stored;
    const char* expected;
  };
  for (const Case& c : {Case{"MIRA", "MIRA"}, Case{nullptr, "KOVA"}}) {
    SCOPED_TRACE(c.expected);
    TitleScreen title;
    StartedBefore(*title.store);
    // A null leaves the key out of the store altogether, which is the case that must fall back to
    // KOVA.
    if (c.stored != nullptr) title.store->SetString(SaveDataManager::kNameKey, c.stored);
    title.ToTitleScreen();
    title.screen.ClickObject("TitleContinueButton");
    // Long enough for the fade into the game; no line or name entry comes between.
    title.Wait(0.7f);
    EXPECT_TRUE(title.GameLoaded());
    EXPECT_EQ(TitleModeManager::Name(), c.expected);
  }
}

// The question is answered twice on the same title, first no and then yes, so the no must also
// leave the start button working.
TEST(TitleFlowTest, StartingOverAsksFirstAndDeletesAllButTheVolumes) {
  TitleScreen title;
  StartedBefore(*title.store);
  // Progress beyond the start flag: it shows whether the deletion reaches the rest of the game and
  // not just the flag that brings the question up.
  title.store->SetInt(FlagKey(Define::Flag::Rock00_DelRock), 1);
  title.store->SetString(SaveDataManager::kNameKey, "MIRA");
  title.store->SetString(App::scripts::System::PlayerPlace::kKey, R"({"x":43.5,"y":-30.5,"facing":"up"})");
  title.store->SetInt(SaveDataManager::kBGMKey, 2);
  title.store->SetInt(SaveDataManager::kSEKey, 6);
  title.ToTitleScreen();

  title.screen.ClickObject("TitleStartButton");
  ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
  EXPECT_EQ(TextOf(title.screen.scene(), "DialogMessageText"), "セーブデータが\n削除されますが\nよろしいですか？");
  EXPECT_FALSE(IsShown(title.screen.scene(), "DialogCenterButton")) << "two answers, no third";
  // Found by its label, so the test does not depend on which side holds which answer.
  title.screen.ClickButtonLabelled(kDialogAnswers, "いいえ");
  EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
  EXPECT_EQ(title.CurrentMode(), Mode::None);
  EXPECT_TRUE(title.store->HasKey(FlagKey(Define::Flag::Rock00_DelRock))) << "no keeps the game";
  EXPECT_TRUE(title.log.Contains("Track : Button / Dialog_No | Title_Delete_Save"));

  title.screen.ClickObject("TitleStartButton");
  title.screen.ClickButtonLabelled(kDialogAnswers, "はい");
  EXPECT_TRUE(title.log.Contains("Track : Button / Dialog_Yes | Title_Delete_Save"));
  EXPECT_EQ(title.CurrentMode(), Mode::ToInputNameFade) << "the deleted game starts with the name entry";
  // With the start flag gone the store counts as a first game again, so the title would no longer
  // offer to continue.
  EXPECT_FALSE(title.store->HasKey(FlagKey(Define::Flag::IsStart)));
  EXPECT_FALSE(title.store->HasKey(FlagKey(Define::Flag::Rock00_DelRock)));
  EXPECT_FALSE(title.store->HasKey(SaveDataManager::kNameKey));
  EXPECT_FALSE(title.store->HasKey(App::scripts::System::PlayerPlace::kKey)) << "the new game starts at the start";
  // The volumes are settings and not part of the game, so they must come through with the values
  // stored above.
  EXPECT_EQ(title.store->GetInt(SaveDataManager::kBGMKey), 2);
  EXPECT_EQ(title.store->GetInt(SaveDataManager::kSEKey), 6);
}

TEST(TitleFlowTest, TheNameTakesTwoToSixLettersShownPaddedToFour) {
  struct Case {
    const char* typed;
    const char* shown;
    bool accepted;
  };
  // One letter is below the minimum and is refused. Two are the fewest accepted, shown with two
  // spaces after them. Of seven letters the last is dropped as it is typed, so KOVALSK shows as
  // KOVALS.
  for (const Case& c : {Case{"K", "K   ", false}, Case{"KO", "KO  ", true}, Case{"KOVALSK", "KOVALS", true}}) {
    SCOPED_TRACE(c.typed);
    TitleScreen title;
    title.ToNameEntry();
    title.Type(c.typed);
    EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), c.shown);
    title.screen.ClickObject("KeyboardEnterButton");
    EXPECT_TRUE(title.log.Contains("Track : Button / Enter | Title_InputName"));
    if (c.accepted) {
      EXPECT_NE(title.CurrentMode(), Mode::InputName) << "on to the lines after the entry";
      // The padding is for display: KO is stored as two letters, without the spaces shown. For
      // KOVALSK the first six letters are expected.
      EXPECT_EQ(title.store->GetString(SaveDataManager::kNameKey), std::string(c.typed).substr(0, 6));
      // An accepted name is followed by lines to read, and the game loads after those and a fade.
      title.ReadLines();
      title.Wait(0.7f);
      EXPECT_TRUE(title.GameLoaded());
      EXPECT_EQ(TitleModeManager::Name(), std::string(c.typed).substr(0, 6));
    } else {
      ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
      EXPECT_EQ(TextOf(title.screen.scene(), "DialogMessageText"), "名前は2文字から6文字で\n入力してください。");
      title.screen.ClickObject("DialogCenterButton");
      EXPECT_TRUE(title.log.Contains("Track : Button / Dialog_Yes | Title_Error_Name"));
      EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
      EXPECT_EQ(title.CurrentMode(), Mode::InputName) << "the entry goes on";
      // A refused name must leave no trace in the store, or a later continue would take it.
      EXPECT_FALSE(title.store->HasKey(SaveDataManager::kNameKey));
    }
  }
}

TEST(TitleFlowTest, BackspaceAndTheDeviceKeysEditTheName) {
  TitleScreen title;
  title.ToNameEntry();
  // The text goes KOX, then KO by the button on screen, KOV by V, KO by Backspace and KOA by A.
  // Both keyboards therefore edit the same name.
  title.Type("KOX");
  title.screen.ClickObject("KeyboardBsButton");
  EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), "KO  ");
  title.screen.TapKey(engine::Key::V);
  title.screen.TapKey(engine::Key::Backspace);
  title.screen.TapKey(engine::Key::A);
  EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), "KOA ");
  // Return on the device does the work of the enter button on screen, and the name is stored
  // without its padding space.
  title.screen.TapKey(engine::Key::Return);
  EXPECT_EQ(title.store->GetString(SaveDataManager::kNameKey), "KOA");
}

// The key that closes the name rule is the dialog's: it neither enters the
// name again (which would bring the rule straight back) nor types.
TEST(TitleFlowTest, TheKeyThatClosesTheNameRuleDoesNothingBehindIt) {
  struct Case {
    const char* name;
    engine::Key key;
  };
  // Each key has a different way to go wrong. Return would enter the short name again, while Z is
  // itself a letter and would turn the name into KZ.
  for (const Case& c :
       {Case{"Return", engine::Key::Return}, Case{"Z", engine::Key::Z}, Case{"Space", engine::Key::Space}}) {
    SCOPED_TRACE(c.name);
    TitleScreen title;
    title.ToNameEntry();
    title.screen.TapKey(engine::Key::K);
    title.screen.TapKey(engine::Key::Return);
    ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
    // Opening the rule logged an Enter of its own; without this the check below that no name is
    // entered would find that one.
    title.log.Clear();
    title.screen.TapKey(c.key);
    EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
    EXPECT_TRUE(title.log.Contains("Track : Button / Dialog_Yes | Title_Error_Name"));
    EXPECT_FALSE(title.log.Contains("Track : Button / Enter | Title_InputName")) << "the name is not entered again";
    EXPECT_EQ(TextOf(title.screen.scene(), "InputNameText"), "K   ");
    // Escape must now reach the entry and leave it, which shows that the dialog gave the keys back
    // after closing.
    title.screen.TapKey(engine::Key::Escape);
    EXPECT_EQ(title.CurrentMode(), Mode::None) << "the entry takes its keys again";
  }
}

TEST(TitleFlowTest, EscapeInTheNameEntryReturnsToTheTitleStoringNothing) {
  TitleScreen title;
  title.ToNameEntry();
  title.Type("KO");
  title.screen.ClickObject("KeyboardEscapeButton");
  EXPECT_TRUE(title.log.Contains("Track : Button / ESC | Title_InputName"));
  EXPECT_EQ(title.CurrentMode(), Mode::None);
  EXPECT_FALSE(IsShown(title.screen.scene(), "InputNameWindow"));
  EXPECT_FALSE(IsShown(title.screen.scene(), "KeyboardWindow"));
  // The state and the windows change at once, but the title's own button is checked after time for
  // it to come back.
  title.Wait(0.6f);
  EXPECT_TRUE(IsShown(title.screen.scene(), "TitleStartButton"));
  EXPECT_FALSE(title.store->HasKey(SaveDataManager::kNameKey));
  EXPECT_FALSE(title.store->HasKey(FlagKey(Define::Flag::IsStart)));
  // The KO typed before Escape was not taken as the name. KOVA is not expected either, since that
  // fallback belongs to continue.
  EXPECT_EQ(TitleModeManager::Name(), "TAFO");
}

// Whether the player's figure on the name entry has its picture.
bool PlayerFigureDressed(const engine::Scene& scene) {
  // A missing figure, a figure without a renderer and a renderer without a sprite all count as not
  // dressed, so the callers need no null checks.
  const engine::GameObject* player = scene.FindObject("TitlePlayer");
  const auto* renderer = player != nullptr ? player->GetComponent<engine::SpriteRenderer>() : nullptr;
  return renderer != nullptr && static_cast<bool>(renderer->sprite());
}

// The logo's first frame is drawn before what it hides (the village, the
// player's figure) is built; back from the game the title has no logo to wait
// behind and shows its village at once.
TEST(TitleFlowTest, TheVillageIsBuiltBehindTheLogoAndIsThereAtOnceBackFromTheGame) {
  TitleScreen title;
  title.LoadTitle();
  // Stepped frame by frame, because the rule is about order: after one frame the logo is there and
  // the village is not, after two the village exists.
  title.screen.Step();
  EXPECT_TRUE(IsShown(title.screen.scene(), "CorvaneLogo"));
  EXPECT_EQ(title.screen.scene().FindObject("TitleBG"), nullptr) << "not built for the logo's first frame";
  title.screen.Step();
  EXPECT_NE(title.screen.scene().FindObject("TitleBG"), nullptr) << "built once the logo is on screen";
  EXPECT_TRUE(PlayerFigureDressed(title.screen.scene()));
  title.Wait(3.0f);
  EXPECT_TRUE(IsShown(title.screen.scene(), "TitleBG"));

  title.LoadTitle();  // back from the game
  // A single frame is enough here; a village still built a frame late would fail the checks that
  // follow.
  title.screen.Step();
  EXPECT_EQ(title.CurrentMode(), Mode::None);
  EXPECT_TRUE(IsShown(title.screen.scene(), "TitleBG"));
  EXPECT_NE(TitleBGManager::I(), nullptr);
  EXPECT_TRUE(PlayerFigureDressed(title.screen.scene()));
}

TEST(TitleFlowTest, BugsCrawlUntilAnEndingIsClearedAndTheRepairEndMendsTheVillage) {
  struct Case {
    const char* name;
    std::vector<Define::Flag> cleared;
    bool bugs;
    const char* village;
  };
  // The two endings act differently: both stop the bugs, but the repair end alone swaps the
  // village for TitleRepairEndBG.
  const std::vector<Case> cases = {
      {"no ending", {}, true, "TitleBG"},
      {"solo end", {Define::Flag::ClearedDelPlayer}, false, "TitleBG"},
      {"repair end", {Define::Flag::ClearedAddPlayer}, false, "TitleRepairEndBG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitleScreen title;
    for (const Define::Flag flag : c.cleared) title.store->SetInt(FlagKey(flag), 1);
    title.ToTitleScreen();
    // Gives the bugs time to appear, so that finding none means they are held back and not merely
    // late.
    title.Wait(3.0f);
    EXPECT_TRUE(IsShown(title.screen.scene(), c.village));
    // Adds two yes-or-no answers: 1 means that exactly one village is shown, 0 that none is and 2
    // that they overlap.
    EXPECT_EQ(IsShown(title.screen.scene(), "TitleBG") + IsShown(title.screen.scene(), "TitleRepairEndBG"), 1);
    const TitleBGManager* bg = TitleBGManager::I();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->BugCount() > 0, c.bugs);
    EXPECT_EQ(title.screen.scene().FindObject("TitleBug") != nullptr, c.bugs);
  }
}

TEST(TitleFlowTest, AtMostThreeBugsCrawlAndTheNextOnesComeOnceAllAreGone) {
  TitleScreen title;
  title.ToTitleScreen();
  const TitleBGManager* bg = TitleBGManager::I();
  bool sawThree = false;
  bool emptiedAfterThree = false;
  // 1200 frames, or 20 seconds at 60 a second, to leave room for a full group to come and go. The
  // limit is checked on each of them.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    title.screen.Step();
    EXPECT_LE(bg->BugCount(), TitleBGManager::kBugsAtOnce);
    if (bg->BugCount() == TitleBGManager::kBugsAtOnce) sawThree = true;
    // Counts once three bugs have been seen, because the list is also empty before the first bug
    // comes and would pass at once.
    if (sawThree && bg->BugCount() == 0) emptiedAfterThree = true;
  }
  EXPECT_TRUE(sawThree);
  EXPECT_TRUE(emptiedAfterThree) << "the list is emptied once every bug has gone";
}

TEST(TitleFlowTest, LeavingTheTitleTakesTheBugsAndTheVillageAway) {
  TitleScreen title;
  title.ToTitleScreen();
  title.Wait(2.0f);
  // Without a bug on screen first, finding none after the start would prove nothing.
  ASSERT_NE(title.screen.scene().FindObject("TitleBug"), nullptr);
  title.screen.ClickObject("TitleStartButton");
  title.Wait(0.6f);
  EXPECT_EQ(title.screen.scene().FindObject("TitleBug"), nullptr);
  EXPECT_FALSE(IsShown(title.screen.scene(), "TitleBG"));
  EXPECT_FALSE(IsShown(title.screen.scene(), "TitleWindow"));
}

TEST(TitleFlowTest, TheSettingsPageOpensOverAMaskedTitleAndItsBackButtonReturns) {
  TitleScreen title;
  title.ToTitleScreen();
  title.screen.ClickObject("TitleMenuButton");
  EXPECT_TRUE(IsShown(title.screen.scene(), "PauseSetting"));
  EXPECT_TRUE(IsShown(title.screen.scene(), "TitleMenuMask"));
  EXPECT_TRUE(title.log.Contains("Change TrackView : TitleSetting"));
  EXPECT_TRUE(title.log.Contains("Track : Button / Open | Title_Setting"));
  // Clicked by its place on the canvas and not by name, so the press goes to whatever lies on top
  // there.
  title.screen.ClickCanvas({960.0f, 540.0f - 96.0f});  // where the start button is, under the mask
  EXPECT_EQ(title.CurrentMode(), Mode::None);

  // The view name TitleSetting begins with Title, so the line logged on opening would satisfy the
  // check for the title's view below.
  title.log.Clear();
  title.screen.ClickObject("PauseTitleBackButton");
  EXPECT_FALSE(IsShown(title.screen.scene(), "PauseSetting"));
  EXPECT_FALSE(IsShown(title.screen.scene(), "TitleMenuMask"));
  EXPECT_TRUE(title.log.Contains("Change TrackView : Title"));
  EXPECT_TRUE(title.log.Contains("Track : Button / Close | Title_Setting"));
  title.screen.ClickObject("TitleStartButton");
  EXPECT_EQ(title.CurrentMode(), Mode::ToInputNameFade) << "the title takes presses again";
}

TEST(TitleFlowTest, ADamagedSaveStoreIsToldOnceNamingWhereItWasKept) {
  testing_support::TempDir dir;
  // 4096 letters are no SQLite database, so opening the file has to set it aside and begin a new
  // one.
  std::ofstream(dir.path() / "prefs.sqlite") << std::string(4096, 'x');
  TitleScreen title;
  const auto store = engine::PreferencesStore::Open(dir.path() / "prefs.sqlite");
  // Takes the place of the fixture's own store until the test ends, and has to be in force before
  // the title opens, which is when the player is told.
  engine::ServiceScope<engine::PreferencesStore> storeScope(*store);
  const std::filesystem::path kept = store->recoveredFrom();
  // An empty path would mean that nothing was set aside, and the message below would have no place
  // to name.
  ASSERT_FALSE(kept.empty());
  title.ToTitleScreen();
  ASSERT_TRUE(IsShown(title.screen.scene(), "DialogWindow"));
  // The folder and the file name stand on separate lines of the message, so the expected text is
  // built from the two parts of the path.
  EXPECT_EQ(TextOf(title.screen.scene(), "DialogMessageText"),
            "セーブデータが壊れていたため\n新しく始めます。\n古いデータはここに残しました：\n" +
                kept.parent_path().string() + "/\n" + kept.filename().string());
  title.screen.ClickObject("DialogCenterButton");
  EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow"));
  // The same store is still in force and still knows where the old data went, so the silence comes
  // from having told it already.
  title.LoadTitle();
  title.Wait(0.6f);
  EXPECT_FALSE(IsShown(title.screen.scene(), "DialogWindow")) << "told once a run";
}

TEST(TitleFlowTest, TheMakersButtonOpensTheConfiguredPage) {
  std::vector<std::string> opened;
  // The page carries its own opener. This one records the address and reports success, so no
  // browser starts during the test.
  App::scripts::UI::MakerPage page{"https://maker.example/corvane", [&opened](std::string_view address) {
                                     opened.emplace_back(address);
                                     return true;
                                   }};
  engine::ServiceScope<App::scripts::UI::MakerPage> pageScope(page);
  TitleScreen title;
  title.ToTitleScreen();
  title.screen.ClickObject("CorvaneButton");
  // Comparing the whole list checks the number of openings too: a second one from the same click
  // would fail.
  EXPECT_EQ(opened, std::vector<std::string>{"https://maker.example/corvane"});
  EXPECT_EQ(title.CurrentMode(), Mode::None) << "the title stays as it is";
}

}  // namespace
