// The end screen as the closing scenes open it: its steps, what it offers
// by the flags, the message that waits for the player, the way back into the
// game, and the sharing of a clear with its picture and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "TempDir.h"
#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/input/DefaultBindings.h"
#include "engine/platform/AppPaths.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "engine/render/UiText.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/ending/EndingSprite.h"
#include "game/ending/SNSScreenShotManager.h"
#include "game/system/FlagManager.h"
#include "game/system/MonotonicClock.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/system/StopwatchPlayTime.h"
#include "game/system/TextTable.h"
#include "game/ui/ending/EndingUI.h"
#include "game/ui/ending/EndingWindows.h"
#include "game/ui/ending/ShareWindowUI.h"
#include "game/ui/kit/InputManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"

namespace {

using App::scripts::Ending::SNSScreenShotManager;
using App::scripts::System::FlagManager;
using App::scripts::System::SaveDataManager;
using App::scripts::UI::ShareWindowUI;
using Define::Flag;
using EndScreenState = EndingUI::State;

// The steps run at 60 a second, so these three lengths are 1 s for the backdrop, 1 s for the title
// and 2.5 s of waiting. With one more frame for each of the three state changes, the message is up
// after 60 + 60 + 150 + 3 = 273 steps.
constexpr int kBackdropFrames = 60;
constexpr int kTitleFrames = 60;
constexpr int kWaitFrames = 150;
// Play to the message: the three timed steps and the frame each change takes.
constexpr int kToMessage = kBackdropFrames + kTitleFrames + kWaitFrames + 3;

// The game scene with what the end screen works with: the save on a store
// of its own, the flag table, the play time, analytics (logged, never sent),
// the dialog, the end screen with its message, the share window and the
// result overlay, and a "Game" scene to go back into.
class EndingScreenTest : public ::testing::Test {
 protected:
  // The height follows from the width at 16:9, so 1920 gives 1080 and 1280 gives 720. The data
  // path is filled in here although pathsScope already exists, since the scope refers to paths
  // itself. It must be set before anything in the scene asks for the folder.
  explicit EndingScreenTest(int width = 1920) : screen(width, width * 9 / 16) {
    paths.data = dataDir.path();
    engine::BindDefaultActions(screen.input());
    screen.runtime().scenes().Register("Game", [this](engine::Scene&) { ++gameScenesBuilt; });
    engine::Scene& scene = screen.scene();
    {
      // The batch lasts to the closing brace, so the managers and windows are all created inside
      // it, before the desktop handlers are set and the first step runs.
      engine::Scene::ConstructionBatch batch(scene);
      scene.CreateObject("SaveData").AddComponent<SaveDataManager>();
      scene.CreateObject("FlagManager").AddComponent<FlagManager>();
      // The play time goes into the store before the StopwatchPlayTime is added, because that
      // component takes its time from this key. The value is 363,723,000 ms, which still fits an
      // int.
      store->SetInt(SaveDataManager::kPlayTimeKey, kPlayTime);
      scene.CreateObject("PlayTime").AddComponent<App::scripts::System::StopwatchPlayTime>();
      engine::GameObject& analytics = scene.CreateObject("GoogleAnalytics");
      analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsClient>();
      analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsManager>();
      scene.CreateObject("InputManager").AddComponent<App::scripts::System::InputManager>();
      auto& windows = scene.CreateObject("UIManager").AddComponent<App::scripts::UI::UIManager>();
      // The dialog, the closing message and the share window are handed to the UIManager, while
      // the illustration and the end screen are kept only as pointers here. The share window has
      // to be built before BuildResultSharing, which takes it by reference.
      windows.SetDialog(App::scripts::UI::BuildDialogWindow(scene, screen.skin()));
      picture = &App::scripts::UI::BuildEndingSprite(scene, screen.skin());
      ending = &App::scripts::UI::BuildEndingScreen(scene, screen.skin());
      windows.SetEndingMessageWindow(App::scripts::UI::BuildEndingMessageWindow(scene, screen.skin()));
      share = &App::scripts::UI::BuildShareWindow(scene, screen.skin());
      windows.SetShareWindow(*share);
      sns = &App::scripts::UI::BuildResultSharing(scene, screen.skin(), *share);
    }
    // These handlers replace the real desktop: they note what they were given and report success,
    // so no test touches the clipboard or opens a program. Files and folders land in the same
    // list, in the order they were asked for.
    share->SetDesktop({[this](std::string_view text) {
                         copied.emplace_back(text);
                         return true;
                       },
                       [this](const std::filesystem::path& file) {
                         opened.push_back(file);
                         return true;
                       },
                       [this](const std::filesystem::path& folder) {
                         opened.push_back(folder);
                         return true;
                       }});
    // One frame runs before the test body, so each test starts from a scene that has already been
    // stepped.
    screen.Step();
  }

  // Takes a braced list, which a std::vector does not convert to. That is why the tests with a
  // table row loop over their flags themselves. Flags are raised before Play so that the title,
  // message and buttons can follow them.
  void Raise(std::initializer_list<Flag> flags) {
    for (const Flag flag : flags) FlagManager::I()->SetFlag(flag, true);
  }
  bool Shown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }
  std::string Text(const std::string& name) { return ui_test::TextOf(screen.scene(), name); }
  // Starts the end screen and steps exactly as far as the first frame of the message. A longer
  // opening in EndingUI needs the constants above changed as well, or every test that goes through
  // here stops in the wrong state.
  void PlayToMessage() {
    ending->Play();
    screen.Step(kToMessage);
  }
  // Z turns the message and leaves the end screen in Open, with the buttons for the raised flags
  // showing.
  void PlayToButtons() {
    PlayToMessage();
    screen.TapKey(engine::Key::Z);
  }
  // Reads through UiGraphic, which covers both the backdrop and the title text. The name must
  // belong to an object in the scene that has such a component, since neither lookup is checked.
  float AlphaOf(const std::string& name) {
    return screen.scene().FindObject(name)->GetComponent<engine::UiGraphic>()->color().a;
  }
  // The flag as the save store holds it (the scene's own managers are gone once it reloads).
  bool Saved(Flag flag) const { return store->GetInt(SaveDataManager::FlagKey(flag), 0) != 0; }
  // Collects the analytics events in the order they were logged, from the start of the test up to
  // this call. Call it again after a further click, because the returned list does not grow.
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const std::string& line : log.Lines()) {
      if (const auto at = line.find("[GoogleAnalytics] Track : "); at != std::string::npos) {
        // 26 is the length of the marker searched for above, so the two must change together. A
        // line ending in "[GoogleAnalytics] Track : Button / Open | BAD_END_ToGame " yields
        // "Button / Open | BAD_END_ToGame" once the blanks at its end are dropped.
        std::string event = line.substr(at + 26);
        while (!event.empty() && event.back() == ' ') event.pop_back();
        reports.push_back(event);
      }
    }
    return reports;
  }

  // 101 h 02 min 03 s: more than two digits of hours.
  static constexpr int kPlayTime = ((101 * 60 + 2) * 60 + 3) * 1000;

  // The order of the members matters. They are built from top to bottom, so the log listens first
  // and every service is in place before the screen and its scene exist. They are destroyed in
  // reverse, so the scene goes while the store, clock and paths it may use are still there.
  engine::LogCapture log;
  testing_support::TempDir dataDir;
  engine::AppPaths paths;
  engine::ServiceScope<engine::AppPaths> pathsScope{paths};
  App::scripts::System::ManualMonotonicClock monotonic;
  engine::ServiceScope<App::scripts::System::MonotonicClock> monotonicScope{monotonic};
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope{*store};
  ui_test::UiScreen screen;
  // These four point at components owned by the scene and are filled in by the constructor. Once a
  // yes answer has loaded the game scene they must not be used any more. From then on the tests
  // read the store, the log and the counter instead.
  EndingUI* ending = nullptr;
  EndingSprite* picture = nullptr;
  ShareWindowUI* share = nullptr;
  SNSScreenShotManager* sns = nullptr;
  int gameScenesBuilt = 0;
  std::vector<std::string> copied;
  std::vector<std::filesystem::path> opened;
};

// Walks the opening with the step counts adding up to kToMessage: 30, 61, 31, 148 and 3 make 273.
// A look just before and just after a change pins down the frame on which it happens.
TEST_F(EndingScreenTest, TheWorldDarkensThenTheTitleComesUpThenTheMessageAfterAWait) {
  Raise({Flag::LeftBugZero});
  EXPECT_FALSE(Shown("EndingWindow")) << "hidden until a closing scene plays it";
  ending->Play();
  // Half of the first step, so the backdrop has reached half of its final 0.6.
  screen.Step(kBackdropFrames / 2);
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Opening00);
  EXPECT_NEAR(AlphaOf("EndingBackdrop"), 0.3f, 0.02f);
  EXPECT_FALSE(Shown("EndingTitleText"));
  // The other 30 frames of the backdrop, one frame for the change of state and half of the title's
  // 60. That makes 91 steps in all, with the title at half its alpha.
  screen.Step(kBackdropFrames / 2 + kTitleFrames / 2 + 1);
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Opening01);
  EXPECT_NEAR(AlphaOf("EndingBackdrop"), 0.6f, 0.02f) << "the backdrop stays as dark as it got";
  EXPECT_NEAR(AlphaOf("EndingTitleText"), 0.5f, 0.03f);
  // The rest of the title and the frame of its change bring the count to 122, the first moment of
  // the wait.
  screen.Step(kTitleFrames / 2 + 1);
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Wait00);
  // Step 270 is still inside the wait; the three steps below reach 273, where the message opens.
  screen.Step(kWaitFrames - 2);
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Wait00) << "2.5 s before the message";
  EXPECT_FALSE(Shown("EndingMessageWindow"));
  screen.Step(3);
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Message);
  EXPECT_TRUE(Shown("EndingMessageWindow"));
  EXPECT_NEAR(AlphaOf("EndingBackdrop"), 0.6f, 0.02f);
  EXPECT_NEAR(AlphaOf("EndingTitleText"), 1.0f, 0.03f);
  EXPECT_FALSE(Shown("EndingButtons")) << "the buttons wait for the message";
}

// One ending: the flags that lead to it and what the player then sees. A row with clear set to
// false expects the single return button and none of the extras.
struct EndingCase {
  const char* name;
  std::vector<Flag> flags;
  const char* title;
  Define::TextID message;
  bool clear;          // the clear time, the second return button and the share button
  const char* action;  // what the message's report and the share button's name
};

class EndingByFlagsTest : public EndingScreenTest, public ::testing::WithParamInterface<EndingCase> {};

// Follows one ending from its flags through the message to the buttons, then presses the share
// button where there is one. Title and message are checked before Z, since Z takes the message
// away.
TEST_P(EndingByFlagsTest, TitleMessageAndButtonsFollowTheFlags) {
  const EndingCase& row = GetParam();
  for (const Flag flag : row.flags) FlagManager::I()->SetFlag(flag, true);
  PlayToMessage();
  EXPECT_EQ(Text("EndingTitleText"), row.title);
  EXPECT_EQ(Text("EndingMessageText"), Define::ToText(row.message));
  screen.TapKey(engine::Key::Z);
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Open);
  EXPECT_FALSE(Shown("EndingMessageWindow"));
  // Exactly one of the two return buttons shows: the first after a bad end, the second beside the
  // share button after a clear.
  EXPECT_EQ(Shown("EndingToGameButton"), !row.clear);
  EXPECT_EQ(Shown("EndingToGameButton2"), row.clear);
  EXPECT_EQ(Shown("EndingShareButton"), row.clear);
  EXPECT_EQ(Shown("EndingClearTime"), row.clear);
  if (row.clear) {
    // Three digits of hours have to survive; a field cut to two digits would show 01 here.
    EXPECT_EQ(Text("EndingClearTimeText"), "101:02:03");
  }
  // Compares only the start of an event, so whatever follows the action in the report is left
  // open. It fetches the reports anew on each call, which lets the same lambda be used again after
  // the click further down.
  const auto reported = [this](const std::string& start) {
    const std::vector<std::string> reports = Reports();
    return std::any_of(reports.begin(), reports.end(), [&](const std::string& r) { return r.starts_with(start); });
  };
  EXPECT_TRUE(reported(std::string("Ending / END | ") + row.action)) << "the message reports the ending";
  EXPECT_GE(log.Count("Change TrackView : EndingMenu"), 1U) << "the message reports its view";
  // A bad end has no share button, so the rest of the test would have nothing to click.
  if (!row.clear) return;
  screen.ClickObject("EndingShareButton");
  // The two share names cannot be made by adding "_Share" to the action: SOLO_END is reported as
  // Solo_END_Share, while REPAIR_END keeps its capitals.
  const std::string share = std::string(row.action) == "REPAIR_END" ? "REPAIR_END_Share" : "Solo_END_Share";
  EXPECT_TRUE(reported("Button / Open | " + share)) << share;
  // The sharing takes several frames and falls back to None when its window opens, so the state is
  // looked at right after the click.
  EXPECT_NE(sns->CurrentState(), SNSScreenShotManager::State::None) << "the share button starts the sharing";
}

// The last row raises the flags of a repair together with the bad end's flag and still expects BAD
// END, so the bad end wins over both clears. AddPlayer is what separates the two clears, as both
// have LeftBugZero.
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingByFlagsTest,
    ::testing::Values(
        EndingCase{"Solo", {Flag::LeftBugZero}, "SOLO END", Define::TextID::Solo_End_00_00, true, "SOLO_END"},
        EndingCase{"Repair",
                   {Flag::LeftBugZero, Flag::AddPlayer},
                   "RO ZEDI END",
                   Define::TextID::Repair_End_00_00,
                   true,
                   "REPAIR_END"},
        EndingCase{"Bad", {Flag::Del_Player_Bad_End}, "BAD END", Define::TextID::BadEnd_00_00, false, "BAD_END"},
        EndingCase{"BadWhateverElse",
                   {Flag::Del_Player_Bad_End, Flag::LeftBugZero, Flag::AddPlayer},
                   "BAD END",
                   Define::TextID::BadEnd_00_00,
                   false,
                   "BAD_END"}),
    [](const ::testing::TestParamInfo<EndingCase>& param) { return std::string(param.param.name); });

// Nothing but the player turns the closing message: fifteen seconds go by and it
// is still up; each of a click, the confirm keys and the pad's A turns it.
TEST_F(EndingScreenTest, TheMessageWaitsForThePlayerAndNotForTime) {
  Raise({Flag::LeftBugZero});
  PlayToMessage();
  screen.Step(900);
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Message);
  EXPECT_TRUE(Shown("EndingMessageWindow"));
  // The click lands on the message's own frame and has to lead to the same Open state as a confirm
  // key.
  screen.ClickObject("EndingMessageFrame");
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Open) << "a click turns it";
}

// The second round plays the end screen again from Open on the same fixture, so it also relies on
// Play starting over from the first step. The check before the key matters: were the buttons
// already up, Return would press one of them instead of turning a message.
TEST_F(EndingScreenTest, TheConfirmKeysTurnTheMessage) {
  for (const engine::Key key : {engine::Key::Z, engine::Key::Return}) {
    Raise({Flag::LeftBugZero});
    PlayToMessage();
    EXPECT_EQ(ending->CurrentState(), EndScreenState::Message);
    screen.TapKey(key);
    EXPECT_EQ(ending->CurrentState(), EndScreenState::Open) << static_cast<int>(key);
  }
}

TEST_F(EndingScreenTest, TheButtonsHaveTheKeysWithTheFocusOnSharingAfterAClear) {
  Raise({Flag::LeftBugZero});
  PlayToButtons();
  screen.TapKey(engine::Key::Return);
  // The share window opens only after the overlay has been shown, captured and taken down, which
  // takes four steps from the start of a share.
  screen.Step(4);
  EXPECT_TRUE(share->IsOpen()) << "the first Return presses the focused share button";
  screen.TapKey(engine::Key::Escape);
  EXPECT_FALSE(share->IsOpen()) << "the cancel keys close the share window";
  // Closing the share window gives the keys back to the buttons, with the focus still on sharing,
  // so a single Left reaches the return button.
  screen.TapKey(engine::Key::Left);
  screen.TapKey(engine::Key::Return);
  EXPECT_TRUE(Shown("DialogWindow")) << "left of sharing: back into the game";
  // A Return pressed twice in a row therefore cannot throw away the ending: the second one answers
  // no, and the game scene is not built.
  screen.TapKey(engine::Key::Return);
  EXPECT_FALSE(Shown("DialogWindow")) << "the question's focus is on its safe answer, no";
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Open);
  EXPECT_EQ(gameScenesBuilt, 0);
}

// One way back into the game. In each row loweredByYes and keptByYes together make up raised, so
// the fate of every raised flag is checked after a yes.
struct AnswerCase {
  const char* name;
  std::vector<Flag> raised;
  std::vector<Flag> loweredByYes;
  std::vector<Flag> keptByYes;
  const char* question;
  const char* action;
};

class EndingAnswerTest : public EndingScreenTest, public ::testing::WithParamInterface<AnswerCase> {};

// Asks the question twice through the same button, first answering no and then yes. The no must
// leave flags and screen as they were, or the second question could not be reached.
TEST_P(EndingAnswerTest, NoKeepsTheScreenAndYesLowersTheEndingsFlagsInTheSaveAndReloadsTheGame) {
  const AnswerCase& row = GetParam();
  // The question contains the player's name. It is set through static calls and not on an object
  // of the fixture, so the last line of the test puts the initial name back.
  App::scripts::System::PlayerName::Set("KOVA");
  for (const Flag flag : row.raised) FlagManager::I()->SetFlag(flag, true);
  PlayToButtons();
  // Which return button is up depends on the ending, so the test takes the one that shows.
  const std::string button = Shown("EndingToGameButton") ? "EndingToGameButton" : "EndingToGameButton2";
  screen.ClickObject(button);
  EXPECT_EQ(Text("DialogMessageText"), row.question);
  EXPECT_EQ(Text("DialogLeftButtonLabel"), "いいえ");
  EXPECT_EQ(Text("DialogRightButtonLabel"), "はい");
  screen.ClickObject("DialogLeftButton");
  EXPECT_FALSE(Shown("DialogWindow"));
  EXPECT_EQ(ending->CurrentState(), EndScreenState::Open) << "no: the end screen stays";
  // After a no the scene is still alive, so the flags can be asked of its SaveDataManager. After
  // the yes below they are read from the store.
  for (const Flag flag : row.raised)
    EXPECT_TRUE(SaveDataManager::I()->IsFlag(flag)) << Brindle::Utility::ToString(flag);
  EXPECT_EQ(gameScenesBuilt, 0);

  screen.ClickObject(button);
  // The right button is yes. It lowers the flags and loads the game scene, after which the
  // fixture's pointers into the old scene are stale.
  screen.ClickObject("DialogRightButton");
  for (const Flag flag : row.loweredByYes) {
    EXPECT_FALSE(Saved(flag)) << Brindle::Utility::ToString(flag);
  }
  for (const Flag flag : row.keptByYes) EXPECT_TRUE(Saved(flag)) << Brindle::Utility::ToString(flag);
  EXPECT_EQ(gameScenesBuilt, 1) << "the game scene is built again from the save";
  const std::string action = row.action;
  // The log belongs to the fixture, so the events from before the reload can still be read. Only
  // their presence is checked, not their order or number, and Open occurs once for each of the two
  // questions.
  const std::vector<std::string> reports = Reports();
  for (const char* label : {"Open", "Dialog_No", "Dialog_Yes"}) {
    const std::string report = "Button / " + std::string(label) + " | " + action;
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [&](const std::string& r) {
      return r.starts_with(report);
    })) << report;
  }
  App::scripts::System::PlayerName::Set(App::scripts::System::PlayerName::kInitial);
}

// The flags named Cleared stay in all three rows, so a yes does not take back a clear. DelPlayer
// shows the difference between two endings with the same question: it stays after the bad end and
// is lowered after the solo end. The repair row asks about ADD and keeps the unrelated
// Rock00_DelRock.
INSTANTIATE_TEST_SUITE_P(
    Answers, EndingAnswerTest,
    ::testing::Values(AnswerCase{"Bad",
                                 {Flag::Del_Player_Bad_End, Flag::DelPlayer, Flag::ClearedDelPlayer},
                                 {Flag::Del_Player_Bad_End},
                                 {Flag::DelPlayer, Flag::ClearedDelPlayer},
                                 "<size=48>\nDEL KOVAを\n入力する前の状態に戻しますが\nよろしいでしょうか？\n</size>",
                                 "BAD_END_ToGame"},
                      AnswerCase{"Solo",
                                 {Flag::LeftBugZero, Flag::DelPlayer, Flag::Mirror00_DelPlayer, Flag::ClearedDelPlayer},
                                 {Flag::LeftBugZero, Flag::DelPlayer, Flag::Mirror00_DelPlayer},
                                 {Flag::ClearedDelPlayer},
                                 "<size=48>\nDEL KOVAを\n入力する前の状態に戻しますが\nよろしいでしょうか？\n</size>",
                                 "Solo_END_ToGame"},
                      AnswerCase{"Repair",
                                 {Flag::LeftBugZero, Flag::AddPlayer, Flag::ClearedAddPlayer, Flag::Rock00_DelRock},
                                 {Flag::LeftBugZero, Flag::AddPlayer},
                                 {Flag::ClearedAddPlayer, Flag::Rock00_DelRock},
                                 "<size=48>\nADD KOVAを\n入力していない状態にしますが\nよろしいでしょうか？\n</size>",
                                 "REPAIR_END_ToGame"}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return std::string(param.param.name); });

// Pictures of each end screen at two window sizes (kept under screenshots/
// for a look): the closing message inside its box, the title above the
// illustration, and the clear time and the buttons below it, apart.
struct Shot {
  const char* name;
  int width;
  std::vector<Flag> flags;
  std::optional<EndingSprite::Loop> loop;  // the illustration the closing scene left up, if any
  // Must be the very colour the title is drawn in, because the test counts pixels of it inside the
  // title's rectangle.
  std::uint32_t titleColour;
};

// The window size has to be known while the base fixture is built, so the parameter is read in the
// initializer. This works because GetParam is static and the parameter is set before the fixture
// is created.
class EndingScreenshotTest : public EndingScreenTest, public ::testing::WithParamInterface<Shot> {
 protected:
  EndingScreenshotTest() : EndingScreenTest(GetParam().width) {}
  // Gives the rectangle in window pixels, the same measure as the captured frame, so it can be
  // used directly for counting pixels at either window size.
  engine::Rect Rect(const std::string& name) {
    return ui_test::WindowRectOf(screen.scene(), screen.window().layout(), name);
  }
};

// Edges that only touch do not count: with a from 0 to 10 and b starting at 10, the test 10 < 10
// fails and the two stand apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Shared edges are allowed, so a rectangle that fills the outer one exactly is inside it.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

TEST_P(EndingScreenshotTest, TheMessageFitsItsBoxAndTheTitleTimeAndButtonsStandApart) {
  const Shot& shot = GetParam();
  // The width is part of the name, so the pictures of the two sizes, such as solo-1280 and
  // solo-1920, do not overwrite each other.
  const std::string name = std::string(shot.name) + "-" + std::to_string(shot.width);
  for (const Flag flag : shot.flags) FlagManager::I()->SetFlag(flag, true);
  // The illustration is put up before the end screen plays, as a closing scene would leave it. An
  // empty loop equals neither value, so the bad end plays without one.
  if (shot.loop == EndingSprite::Loop::Solo) picture->Solo();
  if (shot.loop == EndingSprite::Loop::Repair2) picture->Repair2();
  PlayToMessage();
  const engine::CapturedFrame message = screen.Capture("ending-message-" + name + ".png");
  const engine::Rect box = Rect("EndingMessageFrame");
  // The strip from the lower edge of the box to the bottom of the frame, as wide as the box, with
  // y counted downwards. A line too many would put white pixels there, so nothing else in the
  // strip may use that white.
  const engine::Rect below{box.x, box.y + box.h, box.w, static_cast<float>(message.height) - box.y - box.h};
  EXPECT_EQ(ui_test::CountColour(message, below, ui_test::kPaperWhite), 0)
      << "no line of the message runs out of its box";
  // Without this the count of zero above would also pass if no text were drawn at all.
  EXPECT_GT(ui_test::CountColour(message, Rect("EndingMessageText"), ui_test::kPaperWhite), 500) << "the message shows";

  screen.TapKey(engine::Key::Z);
  const engine::CapturedFrame buttons = screen.Capture("ending-buttons-" + name + ".png");
  const engine::Rect title = Rect("EndingTitleText");
  EXPECT_GT(ui_test::CountColour(buttons, title, shot.titleColour), 200) << "the title in its colour";
  const engine::Rect screenRect{0.0f, 0.0f, static_cast<float>(buttons.width), static_cast<float>(buttons.height)};
  // Only parts that show are compared, since a hidden button may share its place with a visible
  // one. The title is there in every ending.
  std::vector<std::string> parts = {"EndingTitleText"};
  for (const char* part : {"EndingClearTime", "EndingToGameButton", "EndingToGameButton2", "EndingShareButton"}) {
    if (Shown(part)) parts.emplace_back(part);
  }
  if (Shown("EndingPictureBG")) parts.emplace_back("EndingPictureBG");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(Inside(Rect(parts[i]), screenRect)) << parts[i] << " is on the screen";
    // Starting at i + 1 takes each pair once and never compares a part with itself. A clear with
    // its illustration has five parts and so ten pairs.
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(Rect(parts[i]), Rect(parts[j]))) << parts[i] << " and " << parts[j];
    }
  }
}

constexpr std::uint32_t kYellow = 0xFFF4D35Eu;
constexpr std::uint32_t kRed = 0xFFC8384Au;

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingScreenshotTest,
    ::testing::Values(Shot{"solo", 1280, {Flag::LeftBugZero}, EndingSprite::Loop::Solo, kYellow},
                      Shot{"solo", 1920, {Flag::LeftBugZero}, EndingSprite::Loop::Solo, kYellow},
                      Shot{"repair", 1280, {Flag::LeftBugZero, Flag::AddPlayer}, EndingSprite::Loop::Repair2, kYellow},
                      Shot{"repair", 1920, {Flag::LeftBugZero, Flag::AddPlayer}, EndingSprite::Loop::Repair2, kYellow},
                      Shot{"bad", 1280, {Flag::Del_Player_Bad_End}, std::nullopt, kRed},
                      Shot{"bad", 1920, {Flag::Del_Player_Bad_End}, std::nullopt, kRed}),
    [](const ::testing::TestParamInfo<Shot>& param) {
      // The width keeps the names apart, as each ending comes up twice. It is joined without the
      // hyphen used for the files, because test names may hold only letters, digits and
      // underscores.
      return std::string(param.param.name) + std::to_string(param.param.width);
    });

// The illustration sits clear of the talk that goes with it (the game's
// message box, 300 units tall, 36 above the bottom), and the share window
// shows the text in ink on its paper.
TEST_F(EndingScreenTest, TheIllustrationClearsTheTalkAndTheShareWindowShowsItsText) {
  picture->Repair();
  screen.Step();
  // This rectangle is in canvas units with y counted upwards, unlike the window pixels of the
  // screenshot tests. Its y is the lower edge, which has to be at 336 or higher.
  const engine::Rect frame = engine::RectTransform::FrameOf(*screen.scene().FindObject("EndingPictureBG")).rect;
  EXPECT_GE(frame.y, 36.0f + 300.0f) << "the picture's frame stands above the talk's box";
  // This loop expects nothing; it only leaves a picture of each illustration to look at.
  for (const char* loop : {"solo", "repair", "repair2"}) {
    if (std::string(loop) == "solo") picture->Solo();
    if (std::string(loop) == "repair") picture->Repair();
    if (std::string(loop) == "repair2") picture->Repair2();
    screen.Capture(std::string("ending-picture-") + loop + ".png");
  }
  Raise({Flag::LeftBugZero});
  PlayToButtons();
  screen.ClickObject("EndingShareButton");
  // Two steps more than the four a share needs before its window opens.
  screen.Step(6);
  ASSERT_TRUE(share->IsOpen());
  const engine::CapturedFrame window = screen.Capture("ending-share-1920.png");
  // The count is limited to the text's own rectangle, so ink elsewhere in the window cannot make
  // up for missing text.
  EXPECT_GT(ui_test::CountColour(window, ui_test::WindowRectOf(screen.scene(), screen.window().layout(), "ShareText"),
                                 ui_test::kInk),
            300);
}

}  // namespace
