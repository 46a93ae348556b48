/*
 * Works a window of word wheels by clicks, keys and pad, and checks the answer it spells, its
 * focus ring, sounds and pause mask. Open gives every wheel the same word list and puts it at the
 * first word, and from then on each wheel keeps its own place. GetResult joins the wheels' words
 * from left to right, so one string shows the state of them all. RiddleWindow builds the scene for
 * this, while the registry test builds the whole game UI. The parameterised test captures each
 * window at two sizes and counts ink pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "game/sound/SoundManager.h"
#include "game/system/Nazo.h"
#include "game/system/TextTable.h"
#include "game/ui/kit/GameUi.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/riddle/InputNazoSetUI.h"
#include "game/ui/riddle/InputNazoWindowUI.h"

namespace {

using App::scripts::UI::BuildInputNazoWindow;
using App::scripts::UI::InputNazoSetUI;
using App::scripts::UI::InputNazoWindowUI;
using Brindle::SoundManager::Scripts::SoundAssetUserData;
using Brindle::SoundManager::Scripts::SoundManager;
using Define::TextID;
namespace UiKit = App::scripts::UI::UiKit;
namespace UiStyle = App::scripts::UI::UiStyle;

// Each list has ten words, so ten presses one way are a full turn. The digits stand at their own
// index, which makes the number of steps easy to follow.
const std::vector<std::string> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::vector<std::string> kLetter{"あ", "い", "う", "し", "す", "た", "て", "ぬ", "る", "き"};
const std::vector<std::string> kNames{"A", "E", "G", "I", "L", "N", "O", "R", "Y", "Z"};

// Pixels are compared with this exact value, so blended edge pixels do not count as ink.
constexpr std::uint32_t kInk = 0xFF1B1A26u;

// A riddle window on a screen, with a sound manager whose effects are only logged.
class RiddleWindow {
 public:
  explicit RiddleWindow(int wheels, int width = 1920, int height = 1080) : screen(width, height) {
    // One empty entry for each value of the SE enum, so every effect has a place in the list
    // though none has a sound to play.
    std::vector<SoundAssetUserData> effects(Brindle::Utility::EnumTable<SoundManager::SE>().size());
    screen.scene()
        .CreateObject("SoundManager")
        .AddComponent<SoundManager>(std::vector<SoundAssetUserData>{}, std::move(effects));
    engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "RiddleInput", UiStyle::kOrderWindows);
    window = &BuildInputNazoWindow(canvas, name, wheels, screen.skin());
    screen.Step();
  }

  InputNazoSetUI& Wheel(int index) {
    engine::GameObject* object = screen.scene().FindObject(name + "Wheel" + std::to_string(index));
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
    // reference.
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<InputNazoSetUI>();
  }
  std::string Word(int index) {
    return ui_test::TextOf(screen.scene(), name + "Wheel" + std::to_string(index) + "Word");
  }
  void Click(int wheel, const char* arrow, int times = 1) {
    // The arrow is the end of the object's name, so wheel 0 with Up clicks
    // InputNazoWindowWheel0Up.
    for (int i = 0; i < times; ++i) screen.ClickObject(name + "Wheel" + std::to_string(wheel) + arrow);
  }
  bool Ringed(int wheel) { return ui_test::IsShown(screen.scene(), name + "Wheel" + std::to_string(wheel) + "Focus"); }

  // Declared before the screen, so it is already capturing when the scene is built and outlives it
  // when the members are destroyed in reverse order.
  engine::LogCapture log;
  ui_test::UiScreen screen;
  std::string name = "InputNazoWindow";
  InputNazoWindowUI* window = nullptr;
};

// The lock's wheels: the arrows turn a wheel round its words both ways, the
// wheels read left to right are the answer, and opening again starts over.
TEST(InputNazoWindowTest, WheelsTurnRoundAndSpellTheAnswer) {
  RiddleWindow riddle(4);
  riddle.window->Open(TextID::Nazo01_Key, kDigits);
  riddle.screen.Step();
  EXPECT_EQ(riddle.window->GetResult(), "0000") << "every wheel at its first word";
  EXPECT_EQ(ui_test::TextOf(riddle.screen.scene(), "InputNazoWindowTitle"), Define::ToText(TextID::Nazo01_Key));

  riddle.Click(0, "Up");
  EXPECT_EQ(riddle.Word(0), "9") << "up from the first word wraps to the last";
  // The wheel stands on 9, so the first step wraps to 0 and the tenth is back on 9. This covers
  // the wrap in the other direction too.
  riddle.Click(0, "Down", 10);
  EXPECT_EQ(riddle.Word(0), "9") << "ten steps down come round again";
  riddle.Click(0, "Down");
  EXPECT_EQ(riddle.Word(0), "0");

  // From 0000, one down gives 1, one up wraps to 9, two up give 8 and four down give 4. That
  // spells 1984 and uses both directions.
  riddle.Click(0, "Down", 1);
  riddle.Click(1, "Up", 1);
  riddle.Click(2, "Up", 2);
  riddle.Click(3, "Down", 4);
  EXPECT_EQ(riddle.window->GetResult(), "1984");
  EXPECT_EQ(riddle.Word(1), "9");

  riddle.window->Close();
  EXPECT_FALSE(ui_test::IsShown(riddle.screen.scene(), "InputNazoWindow"));
  // The wheels still stood at 1984 when the window closed, so reading 0000 now shows that opening
  // resets them.
  riddle.window->Open(TextID::Nazo01_Key, kDigits);
  riddle.screen.Step();
  EXPECT_EQ(riddle.window->GetResult(), "0000") << "Setup starts every wheel at its first word again";
  EXPECT_EQ(riddle.Word(3), "0");
}

TEST(InputNazoWindowTest, EveryArrowPressClicks) {
  RiddleWindow riddle(4);
  riddle.window->Open(TextID::Nazo01_Key, kDigits);
  riddle.screen.Step();
  // Drops whatever building and opening logged, so the count below covers the two presses only.
  riddle.log.Clear();
  riddle.Click(2, "Up");
  riddle.Click(2, "Down");
  EXPECT_EQ(riddle.log.Count("Play SEButton"), 2u);
}

// Keys and the pad: left and right pick a wheel (ringed while keys are in
// use), up and down turn it, each with a sound; a pointer press hides the ring.
TEST(InputNazoWindowTest, KeysAndPadPickAndTurnTheWheels) {
  RiddleWindow riddle(5);
  riddle.window->Open(TextID::Nazo00_GardWife, kLetter);
  riddle.screen.Step();
  EXPECT_FALSE(riddle.Ringed(0)) << "no ring before a key is used";

  // The first wheel is selected from the start though no ring shows it, so one press to the right
  // already lands on the second wheel.
  riddle.screen.TapKey(engine::Key::Right);
  EXPECT_TRUE(riddle.Ringed(1));
  EXPECT_FALSE(riddle.Ringed(0));
  riddle.screen.TapKey(engine::Key::Down);
  riddle.screen.TapKey(engine::Key::Down);
  EXPECT_EQ(riddle.Word(1), "う");
  // From wheel 1 the first press reaches wheel 0 and the second wraps to wheel 4.
  riddle.screen.TapKey(engine::Key::Left);
  riddle.screen.TapKey(engine::Key::Left);
  EXPECT_TRUE(riddle.Ringed(4)) << "left from the first wheel goes round to the last";
  // Cleared after the key presses, so the single sound counted below is the pad's. The release in
  // the next step must add none.
  riddle.log.Clear();
  riddle.screen.input().InjectGamepadButton(engine::GamepadButton::DPadUp, true);
  riddle.screen.Step();
  riddle.screen.input().InjectGamepadButton(engine::GamepadButton::DPadUp, false);
  riddle.screen.Step();
  // The wheel was still on its first word, so one step up wraps to the tenth.
  EXPECT_EQ(riddle.Word(4), "き");
  EXPECT_EQ(riddle.log.Count("Play SEButton"), 1u);
  // Wheel 1 was turned two words down and wheel 4 one word up. The other three have not moved.
  EXPECT_EQ(riddle.window->GetResult(), "あうああき");

  // Clicking wheel 0 turns that wheel although wheel 4 was the selected one, and it takes the ring
  // away.
  riddle.Click(0, "Down");
  EXPECT_FALSE(riddle.Ringed(4)) << "the ring only shows while keys or a pad are used";
  EXPECT_EQ(riddle.Word(0), "い");
}

// Paused, the mask covers the wheels: neither arrows nor keys turn them.
TEST(InputNazoWindowTest, PausedWheelsDoNotTurn) {
  RiddleWindow riddle(4);
  riddle.window->Open(TextID::Nazo02_King, kNames);
  riddle.screen.Step();
  riddle.window->Pause();
  riddle.screen.Step();
  EXPECT_TRUE(ui_test::IsShown(riddle.screen.scene(), "InputNazoWindowMask"));
  // The click aims at the arrow's place on the screen, where the mask now lies on top. The key
  // press after it does not go through the mask, so it has to be held back separately.
  riddle.Click(0, "Down");
  riddle.screen.TapKey(engine::Key::Down);
  EXPECT_EQ(riddle.window->GetResult(), "AAAA");
  riddle.window->Resume();
  // The same click now moves the first wheel from A to E, the second name. It goes one step and
  // not two, so the click made while paused was dropped and not kept for later.
  riddle.Click(0, "Down");
  EXPECT_EQ(riddle.window->GetResult(), "EAAA");
  riddle.window->Pause();
  // The window is opened again while still paused and without Resume, so Open has to clear the
  // pause itself.
  riddle.window->Open(TextID::Nazo02_King, kNames);
  EXPECT_FALSE(riddle.window->IsPaused()) << "opening lifts the mask";
}

struct BottomButton {
  const char* name;
  const char* label;
  // A pointer to the member that takes the button's callback, which lets one test body serve both
  // buttons.
  void (InputNazoWindowUI::*setup)(std::function<void()>);
};

// The buttons under the wheels say what they do and do it, but not through the mask.
TEST(InputNazoWindowTest, TheConfirmAndLeaveButtonsActUnlessPaused) {
  for (const BottomButton& button :
       {BottomButton{"InputNazoWindowConfirm", "けってい", &InputNazoWindowUI::SetupConfirm},
        BottomButton{"InputNazoWindowLeave", "やめる", &InputNazoWindowUI::SetupLeave}}) {
    SCOPED_TRACE(button.name);
    // Each button gets a window of its own, so presses and pause state do not carry over from one
    // to the next.
    RiddleWindow riddle(4);
    int pressed = 0;
    (riddle.window->*button.setup)([&pressed] { ++pressed; });
    riddle.window->Open(TextID::Nazo01_Key, kDigits);
    riddle.screen.Step();
    EXPECT_EQ(ui_test::TextOf(riddle.screen.scene(), std::string(button.name) + "Label"), button.label);
    riddle.screen.ClickObject(button.name);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(riddle.window->GetResult(), "0000") << "the button turns no wheel";
    riddle.window->Pause();
    riddle.screen.ClickObject(button.name);
    EXPECT_EQ(pressed, 1);
    riddle.window->Resume();
    // The count goes from 1 to 2 and not to 3, so the press made under the mask is not delivered
    // after resuming.
    riddle.screen.ClickObject(button.name);
    EXPECT_EQ(pressed, 2);
  }
}

TEST(InputNazoWindowTest, AnEmptyWordListIsRefused) {
  RiddleWindow riddle(4);
  riddle.window->Open(TextID::Nazo01_Key, kDigits);
  const std::vector<std::string> none;
  // Calls the wheel directly, past the window's Open. The empty list is logged and turned down,
  // and the wheel keeps the words it had, so it still has a current word to give.
  riddle.Wheel(0).Setup(none);
  EXPECT_TRUE(riddle.log.Contains("was given no words"));
  EXPECT_EQ(riddle.Wheel(0).CurrentWord(), "0");
}

// The game scene's registry holds both riddle windows and the sheets.
TEST(InputNazoWindowTest, TheGameUiRegistersTheRiddleWindowsAndSheets) {
  ui_test::UiScreen screen;
  App::scripts::UI::BuildGameUi(screen.scene(), screen.skin());
  screen.Step();
  // The manager is fetched through its static accessor, so the scene has to be built first.
  const App::scripts::UI::UIManager* ui = App::scripts::UI::UIManager::I();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->InputNazoWindow(), nullptr);
  ASSERT_NE(ui->InputNazoWindow2(), nullptr);
  EXPECT_EQ(ui->InputNazoWindow()->WheelCount(), 4);
  EXPECT_EQ(ui->InputNazoWindow2()->WheelCount(), 5);
  EXPECT_FALSE(ui->InputNazoWindow()->IsOpen());
  EXPECT_FALSE(ui->InputNazoWindow2()->IsOpen());
  ui->InputNazoWindow2()->Open(TextID::Nazo00_GardWife, kLetter);
  // Five wheels at the first word give that word five times, which also confirms the number of
  // wheels.
  EXPECT_EQ(ui->InputNazoWindow2()->GetResult(), "あああああ");
  ASSERT_NE(ui->NazoUIManager(), nullptr);
  ui->NazoUIManager()->Open(App::scripts::UI::NazoUIManager::Nazo::Nazo10_Mail);
  EXPECT_TRUE(ui_test::IsShown(screen.scene(), "RiddleSheetNazo10_Mail"));
}

struct WindowShot {
  const char* name;
  int wheels;
  TextID title;
  // Points at one of the lists above, which exist for the whole run, so the parameter does not
  // need its own copy.
  const std::vector<std::string>* words;
  int width;
  int height;
};

class RiddleWindowScreenTest : public ::testing::TestWithParam<WindowShot> {};

// Both windows with the world's words: each word drawn in its slot, the
// window on screen, at both window sizes.
TEST_P(RiddleWindowScreenTest, WordsShowInTheirSlots) {
  const WindowShot& shot = GetParam();
  RiddleWindow riddle(shot.wheels, shot.width, shot.height);
  riddle.window->Open(shot.title, *shot.words);
  for (int wheel = 0; wheel < shot.wheels; ++wheel) {
    // Wheel n is turned 2n words down, so the slots show words 0, 2, 4, 6 and 8. Each slot has a
    // different word, and the highest index still fits a list of ten without wrapping.
    for (int step = 0; step < wheel * 2; ++step) riddle.Wheel(wheel).Down();
  }
  riddle.screen.TapKey(engine::Key::Right);  // rings the second wheel
  const engine::CapturedFrame frame =
      riddle.screen.Capture(std::string("riddle-window-") + shot.name + "-" + std::to_string(shot.width) + ".png");
  // Layout rectangles are in units of a 1920 by 1080 canvas, while the capture is in window
  // pixels. At a width of 1280 the factor is two thirds.
  const float scale = static_cast<float>(shot.width) / 1920.0f;
  for (int wheel = 0; wheel < shot.wheels; ++wheel) {
    SCOPED_TRACE(wheel);
    EXPECT_EQ(riddle.Word(wheel), (*shot.words)[static_cast<std::size_t>(wheel * 2)]);
    engine::GameObject* slot =
        riddle.screen.scene().FindObject("InputNazoWindowWheel" + std::to_string(wheel) + "Slot");
    ASSERT_NE(slot, nullptr);
    const engine::Rect rect = engine::RectTransform::FrameOf(*slot).rect;
    // Ink inside the slot, away from its outline: the word is drawn.
    int ink = 0;
    // The inset is scaled with the window, so it clears the same part of the slot's border at
    // either size.
    const int inset = static_cast<int>(8.0f * UiStyle::kArtPixel * scale);
    const int left = static_cast<int>(rect.x * scale) + inset;
    const int right = static_cast<int>((rect.x + rect.w) * scale) - inset;
    // Canvas y runs up from the bottom and pixel rows run down from the top, so the top row comes
    // from the rectangle's upper edge. A slot at y 200 with height 100 starts at row 780 in full
    // size, before the inset.
    const int top = static_cast<int>((1080.0f - rect.y - rect.h) * scale) + inset;
    const int bottom = static_cast<int>((1080.0f - rect.y) * scale) - inset;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) ink += frame.At(x, y) == kInk;
    }
    // More than a handful of pixels is asked for, so a few stray ones do not pass for a word.
    EXPECT_GT(ink, 30);
  }
  engine::GameObject* window = riddle.screen.scene().FindObject("InputNazoWindow");
  const engine::Rect rect = engine::RectTransform::FrameOf(*window).rect;
  // Both sides are canvas units, so the same limits hold at either window size and no scaling is
  // needed.
  EXPECT_TRUE(rect.x >= 0.0f && rect.y >= 0.0f && rect.x + rect.w <= 1920.0f && rect.y + rect.h <= 1080.0f);
  // The one key press before the capture moved the selection from wheel 0 to wheel 1.
  EXPECT_TRUE(riddle.Ringed(1));
  // やめる on the left and けってい on the right, side by side inside the window, each with its label drawn.
  const engine::Rect leave =
      engine::RectTransform::FrameOf(*riddle.screen.scene().FindObject("InputNazoWindowLeave")).rect;
  const engine::Rect confirm =
      engine::RectTransform::FrameOf(*riddle.screen.scene().FindObject("InputNazoWindowConfirm")).rect;
  EXPECT_LE(leave.x + leave.w, confirm.x);
  EXPECT_GE(leave.x, rect.x);
  EXPECT_LE(confirm.x + confirm.w, rect.x + rect.w);
  for (const engine::Rect& button : {leave, confirm}) {
    int ink = 0;
    for (int y = static_cast<int>((1080.0f - button.y - button.h) * scale);
         y < static_cast<int>((1080.0f - button.y) * scale); ++y) {
      for (int x = static_cast<int>(button.x * scale); x < static_cast<int>((button.x + button.w) * scale); ++x) {
        ink += frame.At(x, y) == kInk;
      }
    }
    EXPECT_GT(ink, 30) << "a button's label is drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(Riddles, RiddleWindowScreenTest,
                         ::testing::Values(WindowShot{"letter", 5, TextID::Nazo00_GardWife, &kLetter, 1280, 720},
                                           WindowShot{"letter", 5, TextID::Nazo00_GardWife, &kLetter, 1920, 1080},
                                           WindowShot{"lock", 4, TextID::Nazo01_Key, &kDigits, 1280, 720},
                                           WindowShot{"lock", 4, TextID::Nazo01_Key, &kDigits, 1920, 1080},
                                           WindowShot{"queen", 4, TextID::Nazo02_King, &kNames, 1280, 720},
                                           WindowShot{"queen", 4, TextID::Nazo02_King, &kNames, 1920, 1080}),
                         [](const auto& test) {
                           // Test names must be unique, and each riddle appears at two sizes, so
                           // the width is added to the name, as in lock1280 and lock1920.
                           return std::string(test.param.name) + std::to_string(test.param.width);
                         });

}  // namespace
