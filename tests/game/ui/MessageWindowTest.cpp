/*
 * Plays talks in the message window on the game's whole screen UI and checks how pages turn, what
 * follows the last page and how it looks. MessageScreen builds the scene, and Pages makes the Arg
 * a talk is opened with; tests then press, touch or step frames and read the scene's texts, the
 * window's state and the log. A talk runs through its pages, then shows its riddle sheet if it has
 * one, and then calls OnExit. The screenshot tests at the end capture whole frames and count
 * pixels of the expected colours in boxes given in canvas units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PadScreen.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/UiImage.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundManagerPrefab.h"
#include "game/system/Nazo.h"
#include "game/system/PlayerName.h"
#include "game/system/SaveDataManager.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/WhiteMask.h"
#include "game/ui/message/MessageWindowRndImage.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/GimmickStateData.h"

namespace {

using App::scripts::UI::MessageWindowUI;
using App::scripts::UI::NazoUIManager;
using App::scripts::UI::UIManager;
using Arg = MessageWindowUI::Arg;
using Feed = Arg::FeedType;
using Nazo = NazoUIManager::Nazo;
using WindowState = MessageWindowUI::State;
using Define::TextID;
namespace UiKit = App::scripts::UI::UiKit;

// Opens a talk when A is pressed, as the game's walking state does. Made
// before the windows, so its Update runs first in the frame of the press.
class TalkOnA : public engine::Component {
 public:
  void Update() override {
    if (enabled_ && App::scripts::System::InputManager::I()->IsPressA()) {
      // Disarmed before the talk opens, so one Arm gives one talk and the presses that turn its
      // pages do not open it again.
      enabled_ = false;
      UIManager::I()->MessageWindow()->Open(arg);
    }
  }
  void Arm(Arg next) {
    arg = std::move(next);
    enabled_ = true;
  }
  Arg arg;

 private:
  bool enabled_ = false;
};

// Gives the prefab the number of entries it is to hold, each a default one with no sound set.
std::vector<Brindle::SoundManager::Scripts::SoundAssetUserData> Silent(std::size_t count) {
  return std::vector<Brindle::SoundManager::Scripts::SoundAssetUserData>(count);
}

// The game's screen UI (with the riddle sheets, the left menu and the
// tutorials a talk reaches), the save data and the sound manager (silent).
class MessageScreen {
 public:
  // The body runs after store and storeScope have been set up by their initialisers, so the
  // preferences are in scope by the time the save data is created.
  explicit MessageScreen(int width = 1920, int height = 1080) : screen(width, height) {
    engine::Scene& scene = screen.scene();
    {
      engine::Scene::ConstructionBatch batch(scene);
      opener = &scene.CreateObject("Opener").AddComponent<TalkOnA>();
      scene.CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
      engine::GameObject& analytics = scene.CreateObject("GoogleAnalytics");
      analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsClient>();
      analytics.AddComponent<App::scripts::Analytics::GoogleAnalyticsManager>();
      scene.Instantiate(Brindle::SoundManager::Scripts::SoundManagerPrefab(Silent(4), Silent(32)), "SoundManager");
      App::scripts::UI::BuildGameUi(scene, screen.skin());
    }
    screen.Step();
    // As the game wires it once the memo pad is there.
    UIManager::I()->LeftMenu()->SetupMemoButton([] {});
    UIManager::I()->LeftMenu()->SetAcativeMemo(false);
  }

  MessageWindowUI& window() { return *UIManager::I()->MessageWindow(); }
  std::string Page() { return ui_test::TextOf(screen.scene(), "MessageText"); }
  bool Shown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }
  void PressZ() { screen.TapKey(engine::Key::Z); }

  ui_test::UiScreen screen;
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope{*store};
  TalkOnA* opener = nullptr;

  bool TutorialPlaying() { return App::scripts::Tutorial::TutorialManager::I()->IsPlaying(); }
  // Touches through every page of the tutorial on screen.
  void FinishTutorial() {
    // The limit of 20 touches ends the loop even if the tutorial does not finish, so a fault shows
    // as a failed check in the caller and not as a hang.
    for (int touch = 0; touch < 20 && TutorialPlaying(); ++touch) screen.ClickCanvas({960.0f, 540.0f});
  }
};

// The single ArgString entry fills {0} in the page texts. It has to be the same name that Text
// uses, or the comparisons fail on pages that mention it.
Arg Pages(std::vector<TextID> pages, Feed feed = Feed::PressA) {
  Arg arg;
  arg.NameID = TextID::Npc00_Name;
  arg.MessageIDList = std::move(pages);
  arg.Feed = feed;
  arg.ArgString = {"KOVA"};
  return arg;
}

// Runs the expected text through the window's own Format, so it tests which page is up but cannot
// reveal a fault in Format. The literal third page in the first test and the format test cover
// that.
std::string Text(TextID id) { return MessageWindowUI::Format(Define::ToText(id), std::vector<std::string>{"KOVA"}); }

const std::vector<TextID> kThreePages{TextID::Npc00_s01_00, TextID::Npc00_s01_01, TextID::Npc00_s01_02};

TEST(MessageWindowTest, ThreePagesTakeThreePressesAndTheThirdEndsTheTalkOnce) {
  MessageScreen talk;
  int exits = 0;
  Arg arg = Pages(kThreePages);
  arg.OnExit = [&] { ++exits; };
  talk.window().Open(arg);
  talk.screen.Step();
  EXPECT_EQ(talk.Page(), Text(TextID::Npc00_s01_00));
  EXPECT_EQ(ui_test::TextOf(talk.screen.scene(), "MessageName"), "VUVA");
  talk.PressZ();
  EXPECT_EQ(talk.Page(), Text(TextID::Npc00_s01_01));
  talk.PressZ();
  EXPECT_EQ(talk.Page(), "話せるようになったわ！\nありがとう、KOVA！");
  EXPECT_EQ(exits, 0);
  talk.PressZ();
  EXPECT_FALSE(talk.window().IsOpen());
  EXPECT_FALSE(talk.Shown("MessageWindow"));
  // Three more frames give a second OnExit the chance to show itself; the count must still be 1.
  talk.screen.Step(3);
  EXPECT_EQ(exits, 1);
}

// Runs the same talk once for each way of confirming, on a new screen each time so that no press
// carries over. The lambdas capture nothing, which lets the table hold them as plain function
// pointers.
TEST(MessageWindowTest, EveryConfirmTurnsAPageAndTheTapIsReported) {
  const struct {
    const char* what;
    void (*press)(MessageScreen&);
    Feed feed;
    const char* value;  // the report's value: 1 a press, 2 the stick's area, 3 a touch
  } cases[] = {
      {"Z", [](MessageScreen& s) { s.PressZ(); }, Feed::PressA, "1"},
      {"A-OK", [](MessageScreen& s) { s.screen.ClickObject("AButtonOK"); }, Feed::PressA, "1"},
      {"a tap on the stick's area",
       [](MessageScreen& s) {
         s.screen.ClickCanvas({400.0f, 300.0f});
       },
       Feed::PressA, "2"},
      {"the gamepad's A",
       [](MessageScreen& s) {
         s.screen.input().InjectGamepadButton(engine::GamepadButton::A, true);
         s.screen.Step();
         s.screen.input().InjectGamepadButton(engine::GamepadButton::A, false);
         s.screen.Step();
       },
       Feed::PressA, "1"},
      {"a touch",
       [](MessageScreen& s) {
         s.screen.ClickCanvas({960.0f, 800.0f});
       },
       Feed::TouchScreen, "3"},
  };
  for (const auto& c : cases) {
    MessageScreen talk;
    auto& controller = *UIManager::I()->Controller();
    // The controller has to be up with its A button changed to the OK one, or the cases that click
    // AButtonOK and the stick's area would have nothing to hit.
    controller.Open(false, false, false);
    controller.ChangeAOKButtton();
    talk.window().Open(Pages(kThreePages, c.feed));
    talk.screen.Step();
    // Starts after the talk is open, so only what the press reports is counted.
    engine::LogCapture log;
    c.press(talk);
    // Two frames beyond the press would show a confirm that is taken twice, as the index would
    // then be 2.
    talk.screen.Step(2);
    EXPECT_EQ(talk.window().CurrentIndex(), 1) << c.what << " turns exactly one page";
    // The pattern stops before the value, so it counts reports of any value and there must be
    // exactly one. The next check then pins the value. The label is the page being left, not the
    // one that comes up.
    EXPECT_EQ(log.Count("ec=Button&ea=Game_Next&el=Npc00_s01_00&ev="), 1u) << c.what;
    EXPECT_TRUE(log.Contains(std::string("ec=Button&ea=Game_Next&el=Npc00_s01_00&ev=") + c.value)) << c.what;
  }
}

TEST(MessageWindowTest, AutoPagesStayTheirTimeFromTheirOwnDisplay) {
  MessageScreen talk;
  Arg arg = Pages(kThreePages, Feed::Auto);
  arg.DisplayTime = 3.0f;
  talk.window().Open(arg);
  std::vector<int> turnedAt;
  int index = 0;
  for (int frame = 1; frame <= 600 && talk.window().IsOpen(); ++frame) {
    talk.screen.Step();
    // The close is recorded as well as the page turns, since the last page ends the talk instead
    // of raising the index.
    if (talk.window().CurrentIndex() != index || !talk.window().IsOpen()) {
      index = talk.window().CurrentIndex();
      turnedAt.push_back(frame);
    }
  }
  // Three seconds at 60 frames each are 180 frames. The even spacing shows that the time starts
  // again with each page, and the third entry is the close. The loop's 600 frames leave 60 to
  // spare.
  EXPECT_EQ(turnedAt, (std::vector<int>{180, 360, 540}));
}

TEST(MessageWindowTest, OnlyATouchFeedPlaysTheButtonSound) {
  for (const Feed feed : {Feed::TouchScreen, Feed::PressA}) {
    MessageScreen talk;
    talk.window().Open(Pages(kThreePages, feed));
    talk.screen.Step();
    engine::LogCapture log;
    if (feed == Feed::TouchScreen) {
      // Two turns bring up the last of three pages, so the talk is still open and the sounds
      // counted belong to page turns alone.
      talk.screen.ClickCanvas({960.0f, 800.0f});
      talk.screen.ClickCanvas({960.0f, 800.0f});
    } else {
      talk.PressZ();
      talk.PressZ();
    }
    EXPECT_EQ(talk.window().CurrentIndex(), 2);
    EXPECT_EQ(log.Count("Play SEButton"), feed == Feed::TouchScreen ? 2u : 0u) << static_cast<int>(feed);
  }
}

// No frame is stepped between Open and the checks, so with neither pages nor a sheet the exit has
// to happen inside Open itself.
TEST(MessageWindowTest, AnEmptyTalkEndsInTheFrameItOpens) {
  MessageScreen talk;
  App::scripts::Gimmick::GimmickStateData state;
  state.Name = TextID::Npc05_Name;
  state.Message = std::make_shared<App::scripts::Message::MessageUserData>();
  int exits = 0;
  talk.window().Open(Arg(
      state, [&] { ++exits; }, false));
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(talk.window().IsOpen());
  EXPECT_FALSE(talk.Shown("MessageWindow"));
}

// Follows a talk built from a gimmick's state through its whole course: the page, the sheet, the
// end. Showing the sheet also sets its flag, writes that to the preferences, brings up the memo
// button and sends a report, and the press that ends the talk hides sheet and button again.
TEST(MessageWindowTest, ARiddleSheetFollowsTheLastPageAndIsKept) {
  MessageScreen talk;
  App::scripts::Gimmick::GimmickStateData state;
  state.Name = TextID::Npc00_Name;
  auto message = std::make_shared<App::scripts::Message::MessageUserData>();
  message->MessageIDList_ = {TextID::Npc00_s00_00};
  message->Nazo_ = Nazo::Nazo1_AddTalk;
  message->IsBug_ = true;
  state.Message = message;
  int exits = 0;
  talk.window().Open(Arg(
      state, [&] { ++exits; }, false));
  talk.screen.Step();
  engine::LogCapture log;
  EXPECT_TRUE(talk.Shown("MessageBugFrame"));
  EXPECT_FALSE(talk.Shown("RiddleSheetNazo1_AddTalk"));
  talk.PressZ();
  EXPECT_EQ(talk.window().CurrentState(), WindowState::DispNazo);
  EXPECT_TRUE(talk.Shown("RiddleSheetNazo1_AddTalk"));
  EXPECT_TRUE(App::scripts::System::SaveDataManager::I()->IsFlag(Define::Flag::Item01_AddTalk));
  EXPECT_TRUE(talk.store->GetInt("REPAIR_Item01_AddTalk", 0) != 0);
  EXPECT_TRUE(talk.Shown("LeftMenuMemoButton"));
  EXPECT_TRUE(log.Contains("ec=Nazo&ea=Display&el=Item01_AddTalk"));
  talk.PressZ();
  EXPECT_FALSE(talk.window().IsOpen());
  EXPECT_FALSE(talk.Shown("RiddleSheetNazo1_AddTalk"));
  EXPECT_FALSE(talk.Shown("LeftMenuMemoButton"));
  EXPECT_EQ(exits, 1);
}

TEST(MessageWindowTest, ClosingOverASheetHidesItWithoutEndingTheTalk) {
  MessageScreen talk;
  // With no pages the talk goes straight to its sheet, before a frame is stepped.
  Arg arg = Pages({});
  arg.NazoID = Nazo::Nazo3_ChgSign;
  int exits = 0;
  arg.OnExit = [&] { ++exits; };
  talk.window().Open(arg);
  ASSERT_EQ(talk.window().CurrentState(), WindowState::DispNazo);
  talk.screen.Step();
  EXPECT_TRUE(talk.Shown("RiddleSheetNazo3_ChgSign"));
  // Close is not the same as finishing: it takes down the sheet, the memo button and the window,
  // but leaves OnExit uncalled.
  talk.window().Close();
  EXPECT_FALSE(talk.Shown("RiddleSheetNazo3_ChgSign"));
  EXPECT_FALSE(talk.Shown("LeftMenuMemoButton"));
  EXPECT_FALSE(talk.Shown("MessageWindow"));
  EXPECT_EQ(exits, 0);
}

TEST(MessageWindowTest, TheRockSheetReplaysItsTutorialAndLightsTheCommandButton) {
  MessageScreen talk;
  Arg arg = Pages({TextID::Rock00_s00_00});
  arg.NazoID = Nazo::Nazo2_DelRock;
  int exits = 0;
  arg.OnExit = [&] { ++exits; };
  talk.window().Open(arg);
  talk.screen.Step();
  talk.PressZ();  // the page
  talk.PressZ();  // the sheet: Tutorial01 plays
  ASSERT_TRUE(talk.TutorialPlaying());
  talk.FinishTutorial();
  // One more frame after the last touch, so that a touch wrongly passed on to the sheet would have
  // started the tutorial again by the checks below.
  talk.screen.Step();
  EXPECT_FALSE(talk.TutorialPlaying()) << "the touch that ends the tutorial does not replay it";
  EXPECT_EQ(talk.window().CurrentState(), WindowState::DispNazo);
  EXPECT_TRUE(UIManager::I()->LeftMenu()->CommandWhiteMask()->IsOn()) << "the command button blinks";
  EXPECT_EQ(exits, 0);
  talk.PressZ();
  EXPECT_TRUE(talk.TutorialPlaying()) << "each further press plays it again";
}

// Unlike the rock's sheet, this one does not stay up after its tutorial: the end of the tutorial
// ends the talk.
TEST(MessageWindowTest, TheMailSheetEndsWithItsTutorial) {
  MessageScreen talk;
  Arg arg = Pages({});
  arg.NazoID = Nazo::Nazo10_Mail;
  std::vector<WindowState> atExit;
  // Stores the state at the time of the call instead of a count. One entry shows that the exit ran
  // once, and its value that the window was still on the sheet.
  arg.OnExit = [&] { atExit.push_back(talk.window().CurrentState()); };
  talk.window().Open(arg);
  talk.screen.Step();
  talk.PressZ();
  ASSERT_TRUE(talk.TutorialPlaying());
  talk.FinishTutorial();
  EXPECT_EQ(atExit, std::vector<WindowState>{WindowState::DispNazo}) << "OnExit runs before the window closes";
  EXPECT_FALSE(talk.window().IsOpen());
}

TEST(MessageWindowTest, ThePlayerSpeaksUnderTheirOwnName) {
  MessageScreen talk;
  Arg arg = Pages({TextID::Bad_Console});
  arg.NameID = TextID::PlayerName;
  talk.window().Open(arg);
  talk.screen.Step();
  EXPECT_EQ(ui_test::TextOf(talk.screen.scene(), "MessageName"), "KOVA");

  App::scripts::System::PlayerName::Set("MIRA");
  // Opens over the talk that is still up, which simply replaces it. The failed talk takes the name
  // from PlayerName, so it must show the one just set.
  talk.window().Open(Arg::CreateFailedArg());
  talk.screen.Step();
  EXPECT_EQ(ui_test::TextOf(talk.screen.scene(), "MessageName"), "MIRA");
  EXPECT_EQ(talk.Page(), "特に反応がなかった。");
  // The name is set without naming an instance, so it is changed again here and MIRA is not left
  // behind.
  App::scripts::System::PlayerName::Set("TAFO");
}

// In the frame of the press the opener runs first, so the window is already open when its own turn
// comes and the key still reads as pressed. It must not take that press as a page turn; the next
// one counts.
TEST(MessageWindowTest, ThePressThatOpensATalkLeavesItsFirstPageUp) {
  MessageScreen talk;
  talk.opener->Arm(Pages(kThreePages));
  talk.PressZ();
  ASSERT_TRUE(talk.window().IsOpen());
  EXPECT_EQ(talk.window().CurrentIndex(), 0);
  EXPECT_EQ(talk.Page(), Text(TextID::Npc00_s01_00));
  talk.PressZ();
  EXPECT_EQ(talk.window().CurrentIndex(), 1);
}

TEST(MessageWindowTest, APressThatReplacesAnOpenTalkLeavesTheNewFirstPageUp) {
  MessageScreen talk;
  Arg waiting = Pages({TextID::Event02_01}, Feed::Auto);
  // A minute is far longer than the test runs, so the waiting talk cannot turn by itself and only
  // the press can bring up the new one.
  waiting.DisplayTime = 60.0f;
  talk.window().Open(waiting);
  talk.screen.Step();
  talk.opener->Arm(Pages(kThreePages));
  talk.PressZ();
  EXPECT_EQ(talk.window().CurrentIndex(), 0);
  EXPECT_EQ(talk.Page(), Text(TextID::Npc00_s01_00));
}

TEST(MessageFormatTest, PlaceholdersTakeTheirValuesAndAMissingOneShowsTheText) {
  engine::LogCapture log;
  const std::vector<std::string> name{"KOVA"};
  EXPECT_EQ(MessageWindowUI::Format("ありがとう、{0}！", name), "ありがとう、KOVA！");
  EXPECT_EQ(MessageWindowUI::Format("{0}と{0}", name), "KOVAとKOVA");
  // Index 1 has no value in a list of one, so the text comes back as it was, braces included, and
  // a line is logged. The first two cases cover a single and a repeated placeholder.
  EXPECT_EQ(MessageWindowUI::Format("{1}さん", name), "{1}さん");
  EXPECT_TRUE(log.Contains("[MessageWindow] \"{1}さん\""));
  EXPECT_EQ(MessageWindowUI::Format("なにもない", {}), "なにもない");
}

TEST(MessageWindowRndImageTest, TheGlitchStepsEveryFifthOfASecond) {
  MessageScreen talk;
  Arg arg = Pages(kThreePages);
  arg.IsBug = true;
  talk.window().Open(arg);
  auto* glitch =
      talk.screen.scene().FindObject("MessageGlitchLeft")->GetComponent<App::scripts::UI::MessageWindowRndImage>();
  std::vector<int> seen;
  for (int step = 0; step < 5; ++step) {
    // Twelve frames at 60 a second are 0.2 seconds, one step of the glitch. The first reading is
    // 1, so it starts from 0, and after 3 it wraps to 0: four images in turn.
    talk.screen.Step(12);
    seen.push_back(glitch->Index());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
}

}  // namespace

namespace {

// Drops the alpha byte before colours are compared.
constexpr std::uint32_t kRgb = 0xffffff;

int CountColour(const engine::CapturedFrame& frame, engine::Rect canvas, std::uint32_t rgb) {
  // Scales by width alone, which holds for windows of the canvas's own 16:9 shape.
  const float scale = static_cast<float>(frame.width) / 1920.0f;
  int count = 0;
  const int x0 = static_cast<int>(canvas.x * scale), x1 = static_cast<int>((canvas.x + canvas.w) * scale);
  // The canvas counts y upwards and the frame counts rows downwards, so the box's top edge gives
  // the first row. At 1920 x 1080, a box from y 36 to 336 covers rows 744 up to but not including
  // 1044.
  const int y0 = frame.height - static_cast<int>((canvas.y + canvas.h) * scale);
  const int y1 = frame.height - static_cast<int>(canvas.y * scale);
  // Cut to the frame, so a box that reaches past its edge is counted for the part that is there.
  for (int y = std::max(y0, 0); y < std::min(y1, frame.height); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, frame.width); ++x) {
      if ((frame.At(x, y) & kRgb) == rgb) ++count;
    }
  }
  return count;
}

engine::CapturedFrame CaptureTalk(int width, int height, const Arg& arg, const std::string& name) {
  MessageScreen talk(width, height);
  {
    engine::Scene::ConstructionBatch batch(talk.screen.scene());
    // A plain one-colour ground stands in for the world, so that the colours counted later come
    // from the talk's own parts.
    engine::GameObject& canvas = UiKit::MakeCanvas(talk.screen.scene(), "Backdrop", 0);
    UiKit::MakeFill(canvas, "Grass", {{0.5f, 0.5f}, {}, {1920.0f, 1080.0f}, std::nullopt},
                    App::scripts::UI::UiStyle::kLeaf);
  }
  auto& controller = *UIManager::I()->Controller();
  controller.Open(false, false, false);
  controller.ChangeAOKButtton();
  talk.window().Open(arg);
  talk.screen.Step();
  return talk.screen.Capture(name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
}

// The box on the canvas (its lower-left corner and size) and the plate's.
const engine::Rect kBox{180.0f, 36.0f, 1560.0f, 300.0f};
// The plate spans y 306 to 402 and the box ends at 336, so it overlaps the box's upper edge by 30
// units and stands 66 above it.
const engine::Rect kPlate{228.0f, 306.0f, 420.0f, 96.0f};
// The box less 60 at the sides and 42 above and below: x 240 to 1680, y 78 to 294.
const engine::Rect kTextArea{kBox.x + 60.0f, kBox.y + 42.0f, kBox.w - 120.0f, kBox.h - 84.0f};

TEST(MessageScreenshotTest, ANamedTalkShowsItsBoxPlateAndThreeLinesInside) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    Arg arg = Pages({TextID::Npc05_s01_01});
    arg.NameID = TextID::Npc05_Name;
    const engine::CapturedFrame frame = CaptureTalk(width, height, arg, "message_named");
    ASSERT_EQ(frame.width, width);
    EXPECT_GT(CountColour(frame, kTextArea, 0xf4f0e4), 200) << width << ": the page's letters are in the box";
    // Nothing of the text spills under the box.
    EXPECT_EQ(CountColour(frame, {kBox.x, 0.0f, kBox.w, kBox.y - 6.0f}, 0xf4f0e4), 0) << width;
    EXPECT_GT(CountColour(frame, kPlate, 0x9c6b45), 1000) << width << ": the wooden plate";
    EXPECT_GT(CountColour(frame, {kPlate.x + 30.0f, kPlate.y + 20.0f, kPlate.w - 60.0f, kPlate.h - 40.0f}, 0xf4f0e4),
              20)
        << width << ": the name on it";
    // The box is widened by 30 on all sides, so a glitch border drawn outside it would be found
    // too.
    EXPECT_EQ(CountColour(frame, {kBox.x - 30.0f, kBox.y - 30.0f, kBox.w + 60.0f, kBox.h + 60.0f}, 0xff3ea5), 0)
        << width << ": no glitch border for a clear voice";
  }
}

TEST(MessageScreenshotTest, AGarbledTalkGlitchesAroundTheBox) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    Arg arg = Pages({TextID::Npc00_s00_00});
    arg.IsBug = true;
    const engine::CapturedFrame frame = CaptureTalk(width, height, arg, "message_garbled");
    // A strip 24 wide, from 20 units outside the left edge to 4 inside, so the magenta has to be
    // at the border and not merely somewhere in the box.
    EXPECT_GT(CountColour(frame, {kBox.x - 20.0f, kBox.y - 20.0f, 24.0f, kBox.h + 40.0f}, 0xff3ea5), 50)
        << width << ": magenta down the left edge";
    EXPECT_GT(CountColour(frame, {kBox.x - 20.0f, kBox.y - 20.0f, kBox.w + 40.0f, kBox.h + 40.0f}, 0x3ef0ff), 100)
        << width << ": cyan along the border";
    // The glitch must not hide the words: the letters still have to show inside the box.
    EXPECT_GT(CountColour(frame, kTextArea, 0xf4f0e4), 100) << width;
  }
}

}  // namespace
