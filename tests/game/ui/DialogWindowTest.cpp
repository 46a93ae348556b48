/*
 * Checks the dialog through a real screen: clicks, keys and pad presses go in, and the callbacks
 * that ran, the objects shown and the captured pixels are compared. Each callback adds a word to
 * one shared list, so the tests see which choice ran, how often and in what order. The dialog
 * stays open until somebody calls Close, and another question may be opened over the present one,
 * replacing its texts, callbacks and look. The look tests repeat the same set-up at two window
 * widths and measure button and box positions in capture pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/message/DialogWindowUI.h"

namespace {

using App::scripts::UI::ButtonUI;
using App::scripts::UI::DialogWindowUI;
namespace UiKit = App::scripts::UI::UiKit;
namespace UiStyle = App::scripts::UI::UiStyle;

// Compared with captured pixels for exact equality, so a blended or smoothed pixel matches none of
// these.
constexpr std::uint32_t kPaper = 0xFFF4F0E4u;
constexpr std::uint32_t kInk = 0xFF1B1A26u;
constexpr std::uint32_t kShade = 0xFF3B3347u;
constexpr std::uint32_t kYellow = 0xFFF4D35Eu;
constexpr std::uint32_t kRed = 0xFFC8384Au;
constexpr std::uint32_t kDarkRed = 0xFF7E2240u;

// Holds neither a blank nor a line break, so more than one line can come only from the window's
// own wrapping between characters.
const std::string kLongQuestion =
    "ヒントを見るには動画広告を最後まで見る必要があります。広告を見てヒントを開きますか？";

class DialogWindowTest : public ::testing::Test {
 protected:
  // The height follows from the width at 16:9: 1920 gives 1080 and 1280 gives 720. The default
  // lets plain tests build the fixture without arguments, while the look tests pass their own
  // width.
  explicit DialogWindowTest(int width = 1920) : screen(width, width * 9 / 16) {
    dialog = &App::scripts::UI::BuildDialogWindow(screen.scene(), screen.skin());
    screen.Step();
  }
  bool Shown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }
  std::string Text(const std::string& name) { return ui_test::TextOf(screen.scene(), name); }

  ui_test::UiScreen screen;
  // Points at the dialog built into the screen's scene; the fixture does not own it.
  DialogWindowUI* dialog = nullptr;
  // What the callbacks wrote, in the order they ran. Tests that loop over several cases clear it
  // at the start of each round.
  std::vector<std::string> ran;
};

TEST_F(DialogWindowTest, TwoButtonsRunTheirCallbacksAndTheDialogWaitsForThemToClose) {
  EXPECT_FALSE(Shown("DialogWindow")) << "hidden when built";
  // Only the right callback closes the dialog. The left button therefore has to be clicked first,
  // to show that a press alone leaves the window open and the other button usable.
  dialog->Open(
      "セーブデータを消しますか？", "はい", [&] { ran.emplace_back("left"); }, "いいえ",
      [&] {
        ran.emplace_back("right");
        dialog->Close();
      },
      DialogWindowUI::Side::Left);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(Text("DialogMessageText"), "セーブデータを消しますか？");
  EXPECT_EQ(Text("DialogLeftButtonLabel"), "はい");
  EXPECT_EQ(Text("DialogRightButtonLabel"), "いいえ");
  EXPECT_FALSE(Shown("DialogCenterButton"));

  screen.ClickObject("DialogLeftButton");
  EXPECT_EQ(ran, std::vector<std::string>{"left"});
  EXPECT_TRUE(Shown("DialogWindow")) << "the dialog never closes itself";
  screen.ClickObject("DialogRightButton");
  EXPECT_EQ(ran, (std::vector<std::string>{"left", "right"}));
  EXPECT_FALSE(Shown("DialogWindow")) << "the callback closed it";
}

TEST_F(DialogWindowTest, TheOneButtonFormHidesTheOtherTwoAndReplacesTheirCallbacks) {
  dialog->Open(
      "一", "左", [&] { ran.emplace_back("left"); }, "右", [&] { ran.emplace_back("right"); },
      DialogWindowUI::Side::Right);
  // Opened without a Close in between: the second question must take over everything the first one
  // left, including its two visible buttons.
  dialog->Open("通信できませんでした。", "とじる", [&] { ran.emplace_back("center"); });
  EXPECT_EQ(Text("DialogMessageText"), "通信できませんでした。");
  EXPECT_EQ(Text("DialogCenterButtonLabel"), "とじる");
  EXPECT_FALSE(Shown("DialogLeftButton"));
  EXPECT_FALSE(Shown("DialogRightButton"));
  screen.ClickObject("DialogCenterButton");
  EXPECT_EQ(ran, std::vector<std::string>{"center"});

  // The list is not cleared here, so the last check also proves that the earlier "center" callback
  // did not run a second time.
  dialog->Open(
      "二", "はい", [&] { ran.emplace_back("yes"); }, "いいえ", [] {}, DialogWindowUI::Side::Left);
  EXPECT_FALSE(Shown("DialogCenterButton")) << "the two-button form hides the centre one again";
  screen.ClickObject("DialogLeftButton");
  EXPECT_EQ(ran, (std::vector<std::string>{"center", "yes"}));
}

TEST_F(DialogWindowTest, TheBackdropTakesThePressesMeantForWindowsBehind) {
  engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "BehindCanvas", UiStyle::kOrderWindows);
  ButtonUI& behind =
      UiKit::MakeButton(canvas, "BehindButton", {{0.0f, 0.0f}, {60.0f, 60.0f}, {300.0f, 120.0f}}, screen.skin(), "OK");
  behind.Setup([&] { ran.emplace_back("behind"); });
  screen.Step();
  // This click shows that the button works while nothing covers it. Without it, the silence after
  // the dialog opens would prove nothing.
  screen.ClickObject("BehindButton");
  dialog->Open("?", "OK", [] {});
  screen.ClickObject("BehindButton");
  EXPECT_EQ(ran, std::vector<std::string>{"behind"}) << "only the press before the dialog opened";
}

TEST_F(DialogWindowTest, KeysMoveTheHighlightOverItsButtonsAndPressTheOneUnderIt) {
  dialog->Open(
      "消しますか？", "いいえ", [&] { ran.emplace_back("left"); }, "はい", [&] { ran.emplace_back("right"); },
      DialogWindowUI::Side::Right);
  // The right side is the destructive one, so the highlight starts on the left. The first Return
  // shows it, the second runs "left", the Right key moves it over, and the last Return runs
  // "right".
  screen.TapKey(engine::Key::Return);
  EXPECT_TRUE(ran.empty()) << "the first key only shows the highlight";
  screen.TapKey(engine::Key::Return);
  screen.TapKey(engine::Key::Right);
  const engine::CapturedFrame frame = screen.Capture("dialog-keys.png");
  const engine::Rect right = engine::RectTransform::FrameOf(*screen.scene().FindObject("DialogRightButton")).rect;
  // The canvas counts y upwards from the bottom and the capture counts rows downwards from the
  // top. The row read lies 2 pixels above the button: a top edge at canvas height 400 gives row
  // 678. No scaling is needed, as this screen is 1920 wide.
  EXPECT_EQ(frame.At(static_cast<int>(right.x + right.w / 2.0f), static_cast<int>(1080.0f - right.y - right.h - 2.0f)),
            kYellow)
      << "the highlight rings the right button";
  screen.TapKey(engine::Key::Return);
  EXPECT_EQ(ran, (std::vector<std::string>{"left", "right"}));

  dialog->Open("通信できませんでした。", "とじる", [&] { ran.emplace_back("center"); });
  // Only the last entry is checked, so this holds whether the first Z merely shows the highlight
  // or already presses the button.
  screen.TapKey(engine::Key::Z);
  screen.TapKey(engine::Key::Z);
  EXPECT_EQ(ran.back(), "center") << "the one-button form's only button";
}

TEST_F(DialogWindowTest, TheKeysFocusStartsOnTheSafeChoiceOnEitherSide) {
  // With Left destructive the answer must be "right", and with Right destructive "left". Trying
  // both rules out a focus that is fixed to one side.
  for (const auto destructive : {DialogWindowUI::Side::Left, DialogWindowUI::Side::Right}) {
    ran.clear();
    dialog->Open(
        "?", "左", [&] { ran.emplace_back("left"); }, "右", [&] { ran.emplace_back("right"); }, destructive);
    screen.TapKey(engine::Key::Return);  // shows the highlight
    screen.TapKey(engine::Key::Return);
    const bool leftIsSafe = destructive == DialogWindowUI::Side::Right;
    // Exactly one entry: the first Return must run nothing in the second round either, so closing
    // has to put the highlight away again.
    EXPECT_EQ(ran, std::vector<std::string>{leftIsSafe ? "left" : "right"});
    dialog->Close();
    screen.Step();
  }
}

TEST_F(DialogWindowTest, EscapeXAndThePadsBAnswerWithTheSafeChoiceOrTheOnlyButton) {
  // Press and release each get a Step of their own, so that a frame sees the button down before it
  // goes up.
  const auto padB = [this] {
    screen.input().InjectGamepadButton(engine::GamepadButton::B, true);
    screen.Step();
    screen.input().InjectGamepadButton(engine::GamepadButton::B, false);
    screen.Step();
  };
  const auto padStart = [this] {
    screen.input().InjectGamepadButton(engine::GamepadButton::Start, true);
    screen.Step();
    screen.input().InjectGamepadButton(engine::GamepadButton::Start, false);
    screen.Step();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> cancels{
      {"Escape", [this] { screen.TapKey(engine::Key::Escape); }},
      {"X", [this] { screen.TapKey(engine::Key::X); }},
      {"the pad's B", padB},
      {"the pad's Start", padStart}};
  for (const auto& [name, cancel] : cancels) {
    SCOPED_TRACE(name);
    ran.clear();
    dialog->Open(
        "?", "はい", [&] { ran.emplace_back("yes"); }, "いいえ",
        [&] {
          ran.emplace_back("no");
          dialog->Close();
        },
        DialogWindowUI::Side::Left);
    screen.Step();
    // A single press is enough: unlike the confirm keys, a cancel key does not spend its first
    // press on showing the highlight.
    cancel();
    EXPECT_EQ(ran, std::vector<std::string>{"no"});
    EXPECT_FALSE(dialog->IsOpen());

    // With one button there is no safe side to choose, so cancelling runs that button's callback.
    // The list still holds "no" from the question before.
    dialog->Open("通信できませんでした。", "とじる", [&] {
      ran.emplace_back("center");
      dialog->Close();
    });
    screen.Step();
    cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"no", "center"}));
  }
}

// A question that destroys nothing (visit a page, yes or no): the caller
// names the safe side, which keys, the pad and the cancel keys answer, and a
// click answers with the side clicked.
TEST_F(DialogWindowTest, AChoiceStartsTheKeysOnTheSideTheCallerNamesAndCancelAnswersIt) {
  const auto padTap = [this](engine::GamepadButton button) {
    screen.input().InjectGamepadButton(button, true);
    screen.Step();
    screen.input().InjectGamepadButton(button, false);
    screen.Step();
  };
  struct Answer {
    const char* name;
    std::function<void()> press;
  };
  // The confirm buttons are tapped twice because the first tap may only show the highlight; the
  // cancel buttons are tapped once.
  const std::vector<Answer> answers{{"Return twice",
                                     [this] {
                                       screen.TapKey(engine::Key::Return);
                                       screen.TapKey(engine::Key::Return);
                                     }},
                                    {"the pad's A twice",
                                     [&] {
                                       padTap(engine::GamepadButton::A);
                                       padTap(engine::GamepadButton::A);
                                     }},
                                    {"Escape", [this] { screen.TapKey(engine::Key::Escape); }},
                                    {"the pad's B", [&] { padTap(engine::GamepadButton::B); }}};
  for (const auto safe : {DialogWindowUI::Side::Left, DialogWindowUI::Side::Right}) {
    for (const auto& [name, press] : answers) {
      SCOPED_TRACE(name);
      ran.clear();
      dialog->OpenChoice(
          "?", "いいえ", [&] { ran.emplace_back("left"); }, "はい", [&] { ran.emplace_back("right"); }, safe);
      screen.Step();
      press();
      // A first confirm may only show the highlight; whatever is pressed is the safe side.
      ASSERT_FALSE(ran.empty());
      // The callbacks leave the dialog open, so two taps may answer twice: {"left", "left"} is as
      // good as {"left"}, but one entry from the other side fails.
      EXPECT_THAT(ran, ::testing::Each(safe == DialogWindowUI::Side::Left ? "left" : "right"));
      dialog->Close();
      screen.Step();
    }
  }
  // The safe side stays Left in both rounds, so the click on the right button shows that a click
  // is not turned into the safe answer. The callbacks write the object names, to be compared with
  // the one clicked.
  for (const char* clicked : {"DialogLeftButton", "DialogRightButton"}) {
    ran.clear();
    dialog->OpenChoice(
        "?", "いいえ", [&] { ran.emplace_back("DialogLeftButton"); }, "はい",
        [&] { ran.emplace_back("DialogRightButton"); }, DialogWindowUI::Side::Left);
    screen.Step();
    screen.ClickObject(clicked);
    EXPECT_EQ(ran, std::vector<std::string>{clicked}) << "a click takes the side clicked";
  }
}

// Runs each look test once per window width. GetParam() is static and already set when the fixture
// is built, so it can be handed to the base class.
class DialogLookTest : public DialogWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  DialogLookTest() : DialogWindowTest(GetParam()) {}

  // Canvas rectangle (y up) to capture pixels.
  struct Box {
    // Top left and bottom right corner, with rows counted downwards; the loops treat x1 and y1 as
    // one past the end.
    int x0, y0, x1, y1;
  };
  // Scales from the 1920 by 1080 canvas and turns y over. At width 1280 a rectangle at {300, 150}
  // of size 300 by 120 becomes columns 200 to 400 and rows 540 to 620.
  Box PixelsOf(const std::string& name) const {
    const engine::Rect r = engine::RectTransform::FrameOf(*screen_scene().FindObject(name)).rect;
    const float s = static_cast<float>(GetParam()) / 1920.0f;
    return {static_cast<int>(r.x * s), static_cast<int>((1080.0f - r.y - r.h) * s), static_cast<int>((r.x + r.w) * s),
            static_cast<int>((1080.0f - r.y) * s)};
  }
  // Scene() is not callable on a const screen. The cast is allowed because the fixture's own
  // screen is not const.
  engine::Scene& screen_scene() const { return const_cast<ui_test::UiScreen&>(screen).scene(); }
  // Pixels of `colour` inside a button, clear of its frame's outline.
  static int CountInside(const engine::CapturedFrame& frame, const Box& b, std::uint32_t colour) {
    // The margin of 8 is in capture pixels and does not scale with the window. A button no more
    // than 16 pixels wide or high would count nothing.
    int count = 0;
    for (int y = b.y0 + 8; y < b.y1 - 8; ++y) {
      for (int x = b.x0 + 8; x < b.x1 - 8; ++x) count += frame.At(x, y) == colour ? 1 : 0;
    }
    return count;
  }
};

// A long message wraps inside the box over a dimmed screen, above buttons
// whose labels sit inside them, at every window size.
TEST_P(DialogLookTest, ALongMessageWrapsInsideTheFramedBoxOverTheDimmedScreen) {
  dialog->Open(
      kLongQuestion, "見る", [] {}, "やめる", [] {}, DialogWindowUI::Side::Left);
  const engine::CapturedFrame frame = screen.Capture("dialog-" + std::to_string(GetParam()) + ".png");
  ASSERT_EQ(frame.width, GetParam());

  EXPECT_NE(frame.At(4, 4), 0xFF000000u) << "the backdrop dims the screen";
  const Box box = PixelsOf("DialogBox");
  const int middle = (box.x0 + box.x1) / 2;
  EXPECT_EQ(frame.At(middle, box.y0 + 1), kInk) << "the frame's outline at the top of the box";
  EXPECT_EQ(frame.At(middle, box.y1 - 1), kInk) << "and at its bottom";

  // Rows of the message area holding text, grouped into lines.
  const Box message = PixelsOf("DialogMessageText");
  // A line starts at a row with text that follows a row without any: text, text, blank, text makes
  // two lines. The extremes start at the wrong ends, so that the first text pixel found replaces
  // both.
  int lines = 0;
  bool inLine = false;
  int leftmost = frame.width;
  int rightmost = 0;
  // The columns scanned stop 24 canvas units short of the box's sides, which is 24 pixels at width
  // 1920 and 16 at 1280. They reach past the message's own rectangle on purpose, and the two
  // bounds are checked afterwards.
  for (int y = message.y0; y < message.y1; ++y) {
    bool ink = false;
    // Inside the frame's white line: text spilling sideways would show here.
    for (int x = box.x0 + 24 * GetParam() / 1920 + 1; x < box.x1 - 24 * GetParam() / 1920 - 1; ++x) {
      // The message is paper-coloured on the shaded fill, the reverse of the ink on paper of a
      // plain button.
      if (frame.At(x, y) != kPaper) continue;
      ink = true;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
    if (ink && !inLine) ++lines;
    inLine = ink;
  }
  EXPECT_GE(lines, 2) << "the message wraps";
  EXPECT_LE(lines, 3) << "and fits the box";
  EXPECT_GE(leftmost, message.x0);
  EXPECT_LT(rightmost, message.x1);
  for (const char* button : {"DialogLeftButton", "DialogRightButton"}) {
    const Box b = PixelsOf(button);
    EXPECT_GT(b.y0, message.y1) << button << " below the message";
    EXPECT_LT(b.y1, box.y1) << button << " inside the box";
    // The left choice is destructive and labelled in red, the right one in ink. Adding both counts
    // lets one check serve either button.
    const int labelInk = CountInside(frame, b, kInk) + CountInside(frame, b, kRed);
    EXPECT_GT(labelInk, 50) << button << "'s label is drawn inside it";
  }
  EXPECT_EQ(frame.At(middle, (message.y1 + PixelsOf("DialogLeftButton").y0) / 2), kShade)
      << "the window's fill between message and buttons";
}

// The delete-save question: the safe いいえ on the left, the choice that
// cannot be taken back on the right, rimmed and labelled in red.
TEST_P(DialogLookTest, TheChoiceThatCannotBeTakenBackIsRedAndTheSafeOneIsPlain) {
  dialog->Open(
      "セーブデータが\n削除されますが\nよろしいですか？", "いいえ", [] {}, "はい", [] {}, DialogWindowUI::Side::Right);
  const engine::CapturedFrame frame = screen.Capture("dialog-destructive-" + std::to_string(GetParam()) + ".png");
  const Box safe = PixelsOf("DialogLeftButton");
  const Box risky = PixelsOf("DialogRightButton");
  // One art pixel (6 canvas units) in from the edge lies the rim, the lip two in from the bottom.
  const float art = 6.0f * static_cast<float>(GetParam()) / 1920.0f;
  const auto rim = [&](const Box& b) { return frame.At((b.x0 + b.x1) / 2, b.y0 + static_cast<int>(art * 1.5f)); };
  const auto lip = [&](const Box& b) { return frame.At((b.x0 + b.x1) / 2, b.y1 - static_cast<int>(art * 1.5f)); };
  EXPECT_EQ(rim(risky), kRed) << "a red rim inside the outline";
  EXPECT_EQ(lip(risky), kDarkRed) << "on a dark red lip";
  EXPECT_EQ(rim(safe), kPaper) << "the safe button is plain paper";
  EXPECT_GT(CountInside(frame, risky, kRed), 50) << "はい is written in red";
  EXPECT_EQ(CountInside(frame, risky, kInk), 0);
  EXPECT_GT(CountInside(frame, safe, kInk), 50) << "いいえ in ink";
  EXPECT_EQ(CountInside(frame, safe, kRed), 0);

  // The next question with the choices the other way round turns the look round too.
  dialog->Open(
      "タイトルに もどりますか？", "はい", [] {}, "いいえ", [] {}, DialogWindowUI::Side::Left);
  // The boxes keep the names they had in the first question: `safe` is still the left button,
  // which is now the destructive one, and `risky` the right, now plain.
  const engine::CapturedFrame turned = screen.Capture("dialog-destructive-left-" + std::to_string(GetParam()) + ".png");
  EXPECT_EQ(turned.At((safe.x0 + safe.x1) / 2, safe.y0 + static_cast<int>(art * 1.5f)), kRed);
  EXPECT_EQ(turned.At((risky.x0 + risky.x1) / 2, risky.y0 + static_cast<int>(art * 1.5f)), kPaper);
}

// After a question that could not be taken back, a choice that destroys
// nothing shows both buttons plain.
TEST_P(DialogLookTest, AChoiceThatDestroysNothingShowsBothButtonsPlain) {
  // Opened only to leave a red button behind. Without it, the checks below would pass even if
  // OpenChoice never cleared the red look.
  dialog->Open(
      "セーブデータが\n削除されますが\nよろしいですか？", "いいえ", [] {}, "はい", [] {}, DialogWindowUI::Side::Right);
  dialog->OpenChoice(
      "ページを ひらきますか？", "いいえ", [] {}, "はい", [] {}, DialogWindowUI::Side::Left);
  const engine::CapturedFrame frame = screen.Capture("dialog-choice-" + std::to_string(GetParam()) + ".png");
  const float art = 6.0f * static_cast<float>(GetParam()) / 1920.0f;
  for (const char* button : {"DialogLeftButton", "DialogRightButton"}) {
    const Box b = PixelsOf(button);
    EXPECT_EQ(frame.At((b.x0 + b.x1) / 2, b.y0 + static_cast<int>(art * 1.5f)), kPaper) << button << " rim";
    EXPECT_EQ(CountInside(frame, b, kRed), 0) << button;
    EXPECT_GT(CountInside(frame, b, kInk), 50) << button << "'s label in ink";
  }
}

// At 1920 a canvas unit is one pixel and at 1280 two thirds of one, so both the plain and the
// scaled drawing are covered. The width itself names each test.
INSTANTIATE_TEST_SUITE_P(WindowSizes, DialogLookTest, ::testing::Values(1280, 1920),
                         [](const auto& test) { return std::to_string(test.param); });

}  // namespace
