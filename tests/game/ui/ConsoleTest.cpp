/*
 * Drives the console window and its on-screen keyboard as a player does, with injected keys,
 * clicks and pad buttons, stepping the frames between them. ConsoleScene builds the windows, opens
 * the console and records what its two callbacks receive; the tests then compare the four lines,
 * the recorded entries, the log or a captured picture. Device keys type without working the
 * on-screen keys, while clicks and pad presses go through those keys to the same line. The audio
 * output is silent, so the log is the witness of a sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "UiScreen.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundManagerPrefab.h"
#include "game/ui/console/CommandListUI.h"
#include "game/ui/console/ConsoleUI.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/BlinkCurve.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/GameUi.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/WhiteMask.h"

namespace {

using App::scripts::UI::ConsoleUI;
using App::scripts::UI::ConsoleWindowUI;
using App::scripts::UI::KeyboardWindowUI;
using App::scripts::UI::LeftMenuUI;
using App::scripts::UI::UIManager;
using App::scripts::UI::WhiteMask;
using Brindle::SoundManager::Scripts::SoundAssetUserData;
using Brindle::SoundManager::Scripts::SoundManager;
namespace UiKit = App::scripts::UI::UiKit;

constexpr const char* kClickLog = "Play SEClick";

std::vector<SoundAssetUserData> Effects() {
  std::vector<SoundAssetUserData> list;
  for (const auto& entry : Brindle::Utility::EnumTable<SoundManager::SE>()) {
    list.push_back(
        {std::make_shared<engine::AudioClip>(std::string(entry.name), 1, std::vector<std::int16_t>(441, 1000)), 1.0f});
  }
  return list;
}

// The game scene's part the console needs: the window registry with the
// console, the keyboard and a left menu whose command highlight blinks, and
// the sound manager on the silent output. The console is open for typing;
// entered lines and escapes are recorded.
class ConsoleScene {
 public:
  explicit ConsoleScene(int width = 1920, int height = 1080) : screen(width, height) {
    screen.runtime().AddParticipant(audio);
    engine::Scene& scene = screen.scene();
    {
      engine::Scene::ConstructionBatch batch(scene);
      scene.Instantiate(Brindle::SoundManager::Scripts::SoundManagerPrefab({}, Effects()), "SoundManager");
      auto& registry = scene.CreateObject("UIManager").AddComponent<UIManager>();
      // BuildLeftMenu also sets highlight, so it has to run before highlight is used below.
      registry.SetLeftMenu(BuildLeftMenu(scene));
      console = &App::scripts::UI::BuildConsoleWindow(scene, screen.skin());
      keyboard = &App::scripts::UI::BuildKeyboardWindow(scene, screen.skin());
      registry.SetConsoleWindow(*console);
      registry.SetKeyboardWindow(*keyboard);
    }
    // The inner block has ended the batch by now, and one frame passes before the console opens.
    screen.Step();
    // Switched on before Open, so that a test can see opening the keyboard switch it off.
    highlight->SetActive(true);
    console->Open([this](const std::string& line) { entered.push_back(line); }, [this] { ++escapes; });
  }
  // The body of the destructor runs before the members go, so the runtime drops audio while both
  // still exist. The member order helps too: audio is declared before screen, so it is created
  // first and destroyed last.
  ~ConsoleScene() { screen.runtime().RemoveParticipant(audio); }
  // The callbacks given to Open hold this, and a copy would leave them pointing at the first
  // object.
  ConsoleScene(const ConsoleScene&) = delete;
  ConsoleScene& operator=(const ConsoleScene&) = delete;

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < Console().LineCount(); ++index) lines.push_back(Console().LineText(index));
    return lines;
  }
  std::string CurrentLine() const { return Console().LineText(static_cast<std::size_t>(Console().CurrentIndex())); }
  ConsoleUI& Console() const { return *console->Console(); }

  // Device keys: letters tap their key, '<' Backspace, '\n' Return.
  void Type(const std::string& keys) {
    for (const char key : keys) {
      if (key == '<') {
        screen.TapKey(engine::Key::Backspace);
      } else if (key == '\n') {
        screen.TapKey(engine::Key::Return);
      } else {
        // Letters are found by their distance from A, so 'D' gives Key::A + 3. This needs A to Z
        // to be neighbours in engine::Key, and keys to hold nothing but capitals, '<' and '\n'; a
        // blank would give a number below Key::A.
        screen.TapKey(static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (key - 'A')));
      }
    }
  }
  // Keys that all go down in the same frame.
  void PressTogether(const std::vector<engine::Key>& keys) {
    // The keys go down before a single Step, so the console meets them in one frame. The second
    // Step lets it see them released, so that the next press is a new one.
    for (const engine::Key key : keys) screen.input().InjectKey(key, true);
    screen.Step();
    for (const engine::Key key : keys) screen.input().InjectKey(key, false);
    screen.Step();
  }

  engine::AudioSystem audio{engine::AudioOutput::Silent};
  ui_test::UiScreen screen;
  ConsoleWindowUI* console = nullptr;
  KeyboardWindowUI* keyboard = nullptr;
  WhiteMask* highlight = nullptr;
  std::vector<std::string> entered;
  int escapes = 0;

 private:
  LeftMenuUI& BuildLeftMenu(engine::Scene& scene) {
    engine::GameObject& canvas = UiKit::MakeCanvas(scene, "LeftMenu", App::scripts::UI::UiStyle::kOrderHud);
    App::scripts::UI::Place place;
    place.anchor = {0.0f, 0.5f};
    auto& hint = UiKit::MakeButton(canvas, "HintButton", place, screen.skin(), "ヒント");
    auto& command = UiKit::MakeButton(canvas, "CommandButton", place, screen.skin(), "コマンド");
    auto& memo = UiKit::MakeButton(canvas, "MemoButton", place, screen.skin(), "メモ");
    engine::UiImage& glow =
        UiKit::MakeFill(command.gameObject(), "CommandWhiteMask", place, App::scripts::UI::UiStyle::kPaper);
    highlight = &glow.gameObject().AddComponent<WhiteMask>();
    highlight->Setup(glow, App::scripts::UI::BlinkCurve{}, 1.0f);
    auto& menu = canvas.AddComponent<LeftMenuUI>();
    menu.Setup(hint, command, memo, *highlight);
    // Only its highlight matters here; the menu stays out of the screenshots.
    canvas.SetActive(false);
    return menu;
  }
};

// The keys are given to Type, one tap a character. The expected lines carry the >> prompt while
// entered lacks it, since the callback receives the bare command.
struct TypingCase {
  const char* name;
  const char* keys;
  std::vector<std::string> lines;  // the four lines afterwards, top to bottom
  std::vector<std::string> entered;
};

class ConsoleTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ConsoleTypingTest, DeviceKeysEditTheCurrentLine) {
  ConsoleScene scene;
  scene.Type(GetParam().keys);
  EXPECT_EQ(scene.Lines(), GetParam().lines);
  EXPECT_EQ(scene.entered, GetParam().entered);
}

// The blank is not typed: it comes with the fourth letter. DEL stays ">>DEL", R makes it ">>DEL
// R", one Backspace leaves ">>DEL " and the next takes the blank and the L together, leaving
// ">>DE". The limit of twelve counts the prompt and the blank: 2 + 3 + 1 + 6 in ">>ADD KOVAXY", so
// Z and Q are dropped. Three entries move the current line down to the fourth; from then on an
// entry scrolls the lines up by one and drops the top one.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConsoleTypingTest,
    ::testing::Values(
        TypingCase{"BlankAfterTheThirdLetter", "DELROCK", {">>DEL ROCK", "", "", ""}, {}},
        TypingCase{"TwelveCharactersAtMost", "ADDKOVAXYZQ", {">>ADD KOVAXY", "", "", ""}, {}},
        TypingCase{"BackspaceTakesTheBlankWithTheThirdLetter", "DELR<", {">>DEL ", "", "", ""}, {}},
        TypingCase{"BackspaceOverTheBlank", "DELR<<", {">>DE", "", "", ""}, {}},
        TypingCase{"BackspaceOnABarePrompt", "<<", {">>", "", "", ""}, {}},
        TypingCase{"EnterPassesTheLineWithoutThePrompt", "ADDKOVA\n", {">>ADD KOVA", ">>", "", ""}, {"ADD KOVA"}},
        TypingCase{"EnterOnAnEmptyLinePassesNothingAndMovesOn", "\n", {">>", ">>", "", ""}, {""}},
        TypingCase{"ZAndXTypeLetters", "ZXZ", {">>ZXZ", "", "", ""}, {}},
        TypingCase{"TheFourthEntryScrollsTheFirstAway",
                   "AAA\nBBB\nCCC\nDDD\n",
                   {">>BBB", ">>CCC", ">>DDD", ">>"},
                   {"AAA", "BBB", "CCC", "DDD"}},
        TypingCase{"TheFifthEntryScrollsAgain",
                   "AAA\nBBB\nCCC\nDDD\nEEE\n",
                   {">>CCC", ">>DDD", ">>EEE", ">>"},
                   {"AAA", "BBB", "CCC", "DDD", "EEE"}}),
    [](const ::testing::TestParamInfo<TypingCase>& param) { return std::string(param.param.name); });

struct SameFrameCase {
  const char* name;
  std::vector<engine::Key> keys;
  int escapes;
  std::vector<std::string> entered;
  std::string line;  // the current line afterwards
};

class ConsoleSameFrameTest : public ::testing::TestWithParam<SameFrameCase> {};

// From ">>DE": one action a frame, Escape before Return before Backspace before a letter.
TEST_P(ConsoleSameFrameTest, OneActionPerFrame) {
  ConsoleScene scene;
  // With DE on the line the possible actions leave different traces: Return enters DE, Backspace
  // leaves >>D, the letter L makes >>DEL, and Escape changes nothing but its count.
  scene.Type("DE");
  const SameFrameCase& c = GetParam();
  scene.PressTogether(c.keys);
  EXPECT_EQ(scene.escapes, c.escapes);
  EXPECT_EQ(scene.entered, c.entered);
  EXPECT_EQ(scene.CurrentLine(), c.line);
}

// The second and third cases leave out the key that won the case before, which shows the order
// step by step. The last two strike the same letters in both orders, and L wins both times, so the
// order of the events does not decide.
INSTANTIATE_TEST_SUITE_P(
    Order, ConsoleSameFrameTest,
    ::testing::Values(
        SameFrameCase{"EscapeFirst",
                      {engine::Key::X, engine::Key::Backspace, engine::Key::Return, engine::Key::Escape},
                      1,
                      {},
                      ">>DE"},
        SameFrameCase{"ThenReturn", {engine::Key::X, engine::Key::Backspace, engine::Key::Return}, 0, {"DE"}, ">>"},
        SameFrameCase{"ThenBackspace", {engine::Key::X, engine::Key::Backspace}, 0, {}, ">>D"},
        SameFrameCase{"TwoLettersTypeTheEarlierInTheAlphabet", {engine::Key::Z, engine::Key::L}, 0, {}, ">>DEL"},
        SameFrameCase{"TwoLettersStruckInAnyOrder", {engine::Key::L, engine::Key::Z}, 0, {}, ">>DEL"}),
    [](const ::testing::TestParamInfo<SameFrameCase>& param) { return std::string(param.param.name); });

TEST(ConsoleWindowTest, OnScreenKeysTypeIntoTheConsole) {
  ConsoleScene scene;
  for (const char* key : {"D", "E", "L", "R"}) scene.screen.ClickObject(key);
  EXPECT_EQ(scene.CurrentLine(), ">>DEL R");
  scene.screen.ClickObject("KeyboardBsButton");
  EXPECT_EQ(scene.CurrentLine(), ">>DEL ");
  for (const char* key : {"R", "O", "C", "K"}) scene.screen.ClickObject(key);
  scene.screen.ClickObject("KeyboardEnterButton");
  EXPECT_EQ(scene.entered, std::vector<std::string>{"DEL ROCK"});
  EXPECT_EQ(scene.CurrentLine(), ">>");
  scene.screen.ClickObject("KeyboardEscapeButton");
  EXPECT_EQ(scene.escapes, 1);
}

// A pad player types on the on-screen keys: the d-pad moves the highlight,
// A presses the key under it; the highlight starts on A.
TEST(ConsoleWindowTest, APadTypesOnTheOnScreenKeys) {
  ConsoleScene scene;
  // Down and up take a frame each; without the frame in between, two presses of A in a row would
  // not be seen as two.
  const auto pad = [&](engine::GamepadButton button) {
    scene.screen.input().InjectGamepadButton(button, true);
    scene.screen.Step();
    scene.screen.input().InjectGamepadButton(button, false);
    scene.screen.Step();
  };
  pad(engine::GamepadButton::A);  // brings the highlight up
  pad(engine::GamepadButton::A);
  // From A two steps right lead to D, and one step up from there to E, which gives ADE. The very
  // first press of A types nothing, or the line would read AADE.
  pad(engine::GamepadButton::DPadRight);
  pad(engine::GamepadButton::DPadRight);
  pad(engine::GamepadButton::A);
  pad(engine::GamepadButton::DPadUp);
  pad(engine::GamepadButton::A);
  EXPECT_EQ(scene.CurrentLine(), ">>ADE");
}

// The editing keys name the device key that does the same only to a keyboard
// player; to a pad or a pointer the on-screen key is the control itself.
TEST(ConsoleWindowTest, TheEditingKeysNameTheDeviceKeysOnlyToAKeyboardPlayer) {
  ConsoleScene scene;
  const auto labels = [&] {
    return std::vector<std::string>{ui_test::TextOf(scene.screen.scene(), "KeyboardEscapeButtonLabel"),
                                    ui_test::TextOf(scene.screen.scene(), "KeyboardBsButtonLabel"),
                                    ui_test::TextOf(scene.screen.scene(), "KeyboardEnterButtonLabel")};
  };
  // Left types no letter, yet it makes the keyboard the device in use. The same call at the end
  // shows that the key names come back after pad and pointer.
  scene.screen.TapKey(engine::Key::Left);
  EXPECT_EQ(labels(), (std::vector<std::string>{"やめる\nEsc", "もどす\nBS", "けってい\nEnter"}));
  scene.screen.input().InjectGamepadButton(engine::GamepadButton::DPadLeft, true);
  scene.screen.Step();
  scene.screen.input().InjectGamepadButton(engine::GamepadButton::DPadLeft, false);
  scene.screen.Step();
  EXPECT_EQ(labels(), (std::vector<std::string>{"やめる", "もどす", "けってい"}));
  scene.screen.ClickCanvas({960.0f, 100.0f});
  EXPECT_EQ(labels(), (std::vector<std::string>{"やめる", "もどす", "けってい"}));
  scene.screen.TapKey(engine::Key::Left);
  EXPECT_EQ(labels(), (std::vector<std::string>{"やめる\nEsc", "もどす\nBS", "けってい\nEnter"}));
}

// The arrow keys and Z are the device keyboard's here: Z types, it does not
// press the highlighted key as well.
TEST(ConsoleWindowTest, KeysDoNotWorkTheOnScreenKeys) {
  ConsoleScene scene;
  // If device keys worked the on-screen keys, Right would bring up or move the highlight and Z
  // could press a letter there as well. The entry would then hold more than the single Z.
  scene.screen.TapKey(engine::Key::Right);
  scene.screen.TapKey(engine::Key::Z);
  scene.screen.TapKey(engine::Key::Return);
  EXPECT_EQ(scene.entered, std::vector<std::string>{"Z"});
}

// The click answers the finger before the letter appears.
TEST(ConsoleWindowTest, AnOnScreenKeyClicksBeforeItTypes) {
  ConsoleScene scene;
  engine::LogCapture log;
  std::vector<std::size_t> clicksBefore;
  const auto record = [&] { clicksBefore.push_back(log.Count(kClickLog)); };
  // Setup puts the recorder in place of the callbacks, so each press notes how many clicks were
  // logged by the time its callback runs. A click that came after the callback would give 0, 1, 2,
  // 3.
  scene.keyboard->Setup(
      record, record, [&](const std::string&) { record(); }, record);
  for (const char* key : {"Q", "KeyboardEnterButton", "KeyboardBsButton", "KeyboardEscapeButton"}) {
    scene.screen.ClickObject(key);
  }
  EXPECT_EQ(clicksBefore, (std::vector<std::size_t>{1, 2, 3, 4}));
  EXPECT_EQ(log.Count("Play SEButton"), 0u) << "the keyboard clicks, it does not sound like a button";
}

TEST(ConsoleWindowTest, TheKeyboardComesAndGoesWithTheConsole) {
  ConsoleScene scene;
  EXPECT_TRUE(scene.console->IsOpen());
  EXPECT_TRUE(scene.keyboard->IsOpen());
  EXPECT_FALSE(scene.highlight->IsOn()) << "opening the keyboard stops the command button's blinking";
  scene.Type("DEL");
  scene.console->Close();
  EXPECT_FALSE(scene.console->IsOpen());
  EXPECT_FALSE(scene.keyboard->IsOpen());
  EXPECT_FALSE(ui_test::IsShown(scene.screen.scene(), "A"));

  // Had these keys arrived, the line would be a fresh prompt after an entry of DEL ROCK, not
  // >>DEL.
  scene.Type("ROCK\n");
  EXPECT_TRUE(scene.entered.empty()) << "a hidden console takes no keys";
  // The new callbacks replace those of the first Open. The prefix tells which one received the
  // line, and the Return below shows that the kept DEL is still what gets handed over.
  scene.console->Open([&](const std::string& line) { scene.entered.push_back("again " + line); }, [] {});
  EXPECT_EQ(scene.CurrentLine(), ">>DEL") << "the lines survive closing the window";
  scene.Type("\n");
  EXPECT_EQ(scene.entered, std::vector<std::string>{"again DEL"});
}

// The staff roll's console: prepared lines, no callbacks, and keys that must not fail.
TEST(ConsoleWindowTest, PreparedLinesFillTheConsoleAndKeysWithoutCallbacksAreHarmless) {
  ConsoleScene scene;
  scene.console->Close();
  // Empties the two callbacks that the constructor's Open had set, since opening with prepared
  // lines passes none of its own.
  scene.Console().Setup({}, {});
  scene.console->Open(std::vector<std::string>{"STAFF", "ROLL"});
  EXPECT_EQ(scene.Lines(), (std::vector<std::string>{"STAFF", "ROLL", "", ""}));
  // Two prepared lines leave the rest empty, and the current line is the last one, so the next
  // Return scrolls at once: STAFF goes, A moves up and the new line gets the prompt. A has no >>
  // before it because the prepared lines replaced the prompt. Enter called directly scrolls too
  // but leaves the new line empty.
  EXPECT_EQ(scene.Console().CurrentIndex(), 3);
  EXPECT_FALSE(scene.keyboard->IsOpen());
  scene.Type("A\n");
  scene.PressTogether({engine::Key::Escape});
  EXPECT_EQ(scene.Lines(), (std::vector<std::string>{"ROLL", "", "A", ">>"}));
  scene.Console().Enter();
  EXPECT_EQ(scene.Lines(), (std::vector<std::string>{"", "A", ">>", ""}));
}

TEST(ConsoleWindowTest, TheGameSceneRegistersTheConsoleTheKeyboardAndTheCommandListHidden) {
  ui_test::UiScreen screen;
  {
    engine::Scene::ConstructionBatch batch(screen.scene());
    App::scripts::UI::BuildGameUi(screen.scene(), screen.skin());
  }
  screen.Step();
  const UIManager* registry = UIManager::I();
  // ASSERT_NE ends the test at a null pointer, before the calls below go through it.
  ASSERT_NE(registry, nullptr);
  ASSERT_NE(registry->ConsoleWindow(), nullptr);
  ASSERT_NE(registry->KeyboardWindow(), nullptr);
  ASSERT_NE(registry->CommandList(), nullptr);
  EXPECT_FALSE(registry->ConsoleWindow()->IsOpen());
  EXPECT_FALSE(registry->KeyboardWindow()->IsOpen());
  EXPECT_FALSE(registry->CommandList()->IsOpen());
  EXPECT_EQ(registry->ConsoleWindow()->Console()->LineText(0), ">>") << "the console starts at the prompt";
}

struct ConsoleScreenSize {
  int width;
  int height;
};

class ConsoleScreenshotTest : public ::testing::TestWithParam<ConsoleScreenSize> {};

// The console at the top with a command typed, the keyboard across the lower
// screen, apart from each other and inside the picture.
TEST_P(ConsoleScreenshotTest, TheConsoleAndTheKeyboardShowTheTypedCommand) {
  const ConsoleScreenSize size = GetParam();
  ConsoleScene scene(size.width, size.height);
  // The first command fills its line to the twelve characters, the longest a line can get; the
  // second is left without Return, so the line below it stays empty.
  scene.Type("ADDKOVAXY\nDELROCK");
  const engine::CapturedFrame frame =
      scene.screen.Capture("console-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
  ASSERT_EQ(frame.width, size.width);
  engine::Scene& world = scene.screen.scene();
  const engine::FrameLayout layout = scene.screen.window().layout();

  const engine::Rect console = ui_test::WindowRectOf(world, layout, "ConsoleFrame");
  const engine::Rect keyboard = ui_test::WindowRectOf(world, layout, "KeyboardPanel");
  EXPECT_LT(console.y + console.h, keyboard.y) << "the console ends above the keyboard";
  EXPECT_GE(keyboard.y + keyboard.h, 0.0f);
  EXPECT_LE(keyboard.y + keyboard.h, static_cast<float>(size.height));
  EXPECT_EQ(ui_test::PixelAt(frame, {console.x + console.w / 2.0f, console.y}), ui_test::kInk)
      << "the console's outline";

  for (const char* line : {"ConsoleLine0", "ConsoleLine1"}) {
    EXPECT_GT(ui_test::CountColour(frame, ui_test::WindowRectOf(world, layout, line), ui_test::kCyan), 40)
        << line << " shows its letters";
  }
  EXPECT_EQ(ui_test::CountColour(frame, ui_test::WindowRectOf(world, layout, "ConsoleLine2"), ui_test::kCyan), 0)
      << "nothing typed below the current line";
  const engine::Rect full = ui_test::WindowRectOf(world, layout, "ConsoleLine0");
  // The strip runs from the right end of the line's box to the right edge of the console: with the
  // box ending at 900 and the console at 1000 it is 100 wide. Letters that overflow the box would
  // be drawn there.
  const engine::Rect rightOfLine{full.x + full.w, full.y, console.x + console.w - (full.x + full.w), full.h};
  EXPECT_EQ(ui_test::CountColour(frame, rightOfLine, ui_test::kCyan), 0) << "a full line stays inside its box";
  EXPECT_GT(
      ui_test::CountColour(frame, ui_test::WindowRectOf(world, layout, "KeyboardEnterButtonLabel"), ui_test::kInk), 40)
      << "the Enter key's caption";

  for (const char* key : {"Q", "P", "A", "Z", "M", "KeyboardEscapeButton", "KeyboardBsButton", "KeyboardEnterButton"}) {
    const engine::Rect rect = ui_test::WindowRectOf(world, layout, key);
    EXPECT_GE(rect.h, 60.0f) << key << " is big enough to click";
    EXPECT_GE(rect.x, keyboard.x) << key;
    EXPECT_LE(rect.x + rect.w, keyboard.x + keyboard.w) << key;
    EXPECT_EQ(ui_test::PixelAt(frame, {rect.x + rect.w / 2.0f, rect.y}), ui_test::kInk) << key << "'s outline";
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ConsoleScreenshotTest,
                         ::testing::Values(ConsoleScreenSize{1280, 720}, ConsoleScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ConsoleScreenSize>& param) {
                           // The width alone names the test, and GoogleTest wants unique names, so
                           // a further size needs a width of its own.
                           return std::to_string(param.param.width);
                         });

}  // namespace
