/*
 * Checks small widgets by stepping 1/60 s frames and reading their state, and the HUD ones also by
 * their pixels. The timed widgets (blink, flip book, loading wheel) are sampled at chosen frame
 * counts, so each expected value follows from frames / 60. The HUD counter and left menu are built
 * by their own builders at two window sizes, driven through their public calls and clicks, and
 * then captured. Capture steps a frame itself, so it counts towards an animation's time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/hud/LeftMenuBuilder.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/kit/LoadingRotationUI.h"
#include "game/ui/kit/Parapara.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/kit/WhiteMask.h"

namespace {

using App::scripts::UI::BlinkCurve;
using App::scripts::UI::LeftBugNumberUI;
using App::scripts::UI::LeftMenuUI;
using App::scripts::UI::LoadingRotationUI;
using App::scripts::UI::Parapara;
using App::scripts::UI::WhiteMask;
namespace UiKit = App::scripts::UI::UiKit;
namespace UiStyle = App::scripts::UI::UiStyle;

// Matched exactly against captured pixels, so a pixel blended with another colour is not counted.
constexpr std::uint32_t kPaper = 0xFFF4F0E4u;
constexpr std::uint32_t kDarkPurple = 0xFF5A2D7Au;
constexpr std::uint32_t kYellow = 0xFFF4D35Eu;
constexpr std::uint32_t kWidgetInk = 0xFF1B1A26u;

// The pixels of one colour inside a canvas rectangle (y up) of a capture.
int CountColour(const engine::CapturedFrame& frame, const engine::Rect& canvas, std::uint32_t colour) {
  const float scale = static_cast<float>(frame.width) / 1920.0f;
  const int x0 = static_cast<int>(canvas.x * scale);
  const int x1 = static_cast<int>((canvas.x + canvas.w) * scale);
  const int y0 = static_cast<int>((1080.0f - canvas.y - canvas.h) * scale);
  const int y1 = static_cast<int>((1080.0f - canvas.y) * scale);
  int count = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, frame.height); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, frame.width); ++x) count += frame.At(x, y) == colour ? 1 : 0;
  }
  return count;
}

// The object must exist, since the result of the lookup is dereferenced unchecked.
engine::Rect RectOf(engine::Scene& scene, const std::string& name) {
  return engine::RectTransform::FrameOf(*scene.FindObject(name)).rect;
}

// The blink of the command highlight: 0 → 0.7 → 0 over one second.
class WhiteMaskTest : public ::testing::Test {
 protected:
  WhiteMaskTest() {
    engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "Canvas", UiStyle::kOrderHud);
    // Opaque white, which is why the opacity reads 1 until the mask is first switched.
    image = &UiKit::MakeFill(canvas, "Mask", {{0.5f, 0.5f}, {}, {200.0f, 200.0f}}, engine::Color::White());
    mask = &image->gameObject().AddComponent<WhiteMask>();
    // The curve's keys are pairs of time and opacity, played over a period of 1 second.
    mask->Setup(*image, BlinkCurve{{{0.0f, 0.0f}, {0.5f, 0.7f}, {1.0f, 0.0f}}}, 1.0f);
  }
  float Alpha() const { return image->color().a; }

  ui_test::UiScreen screen;
  engine::UiImage* image = nullptr;
  WhiteMask* mask = nullptr;
};

TEST_F(WhiteMaskTest, OpacityFollowsTheCurveOverThePeriodAndRepeats) {
  EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "untouched until switched";
  mask->SetActive(true);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "switching on starts transparent";
  struct Sample {
    int frame;  // frames since switching on
    float alpha;
  };
  // The period ends in the frame whose time reaches 1 s (frame 61 in float
  // steps of 1/60), and the next period starts from 0.
  const std::vector<Sample> samples{{15, 0.35f},      {30, 0.7f},      {45, 0.35f},         {59, 0.0233f},
                                    {61 + 15, 0.35f}, {61 + 30, 0.7f}, {61 + 61 + 30, 0.7f}};
  int stepped = 0;
  for (const Sample& sample : samples) {
    // Samples hold frame counts from the start, so only the difference is stepped: 15, then 15
    // more to reach 30.
    screen.Step(sample.frame - stepped);
    stepped = sample.frame;
    EXPECT_NEAR(Alpha(), sample.alpha, 0.01f) << "frame " << sample.frame;
  }
}

TEST_F(WhiteMaskTest, SwitchingOnAgainKeepsThePeriodAndOffIsTransparentAtOnce) {
  mask->SetActive(true);
  screen.Step(15);
  // The second call makes the mask transparent at once but does not restart the time. After 15 +
  // 15 frames it is at 0.5 s, the peak of 0.7; a restarted period would be at 0.35.
  mask->SetActive(true);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  screen.Step(15);
  EXPECT_NEAR(Alpha(), 0.7f, 0.01f) << "the period went on from a quarter";

  mask->SetActive(false);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(mask->IsOn());
  // 20 frames would have brought a running blink well above zero.
  screen.Step(20);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "off stays transparent";
}

TEST(ParaparaTest, ThreePicturesTurnEveryHalfSecondRoundAndRound) {
  ui_test::UiScreen screen;
  engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "Canvas", UiStyle::kOrderHud);
  // A picture outside the flip book's own three, so the test can tell "not turned yet" from
  // "showing picture 0". Index() gives 0 in both cases.
  const engine::Sprite authored = screen.skin().Ui("icon_bug");
  engine::UiImage& image = UiKit::MakePicture(canvas, "Twinkle", {}, authored);
  const std::vector<engine::Sprite> sprites{screen.skin().Ui("twinkle_0"), screen.skin().Ui("twinkle_1"),
                                            screen.skin().Ui("twinkle_2")};
  auto& flipBook = image.gameObject().AddComponent<Parapara>();
  flipBook.Setup(image, sprites, 0.5f);

  // 29 frames are about 0.483 s, just short of the first turn at 0.5 s.
  screen.Step(29);
  EXPECT_EQ(flipBook.Index(), 0);
  EXPECT_EQ(image.sprite(), authored) << "the authored picture until the first turn";
  struct Turn {
    int frames;  // 1/60 s frames from the start
    int index;
  };
  int stepped = 29;
  // One turn every 30 frames. The turn at frame 90 wraps from 2 to 0, and this is the first time
  // sprites[0] itself is displayed.
  for (const Turn turn : {Turn{30, 1}, Turn{60, 2}, Turn{90, 0}, Turn{120, 1}}) {
    screen.Step(turn.frames - stepped);
    stepped = turn.frames;
    EXPECT_EQ(flipBook.Index(), turn.index) << "at " << turn.frames << " frames";
    EXPECT_EQ(image.sprite(), sprites[static_cast<std::size_t>(turn.index)]) << "at " << turn.frames << " frames";
  }
}

TEST(LoadingRotationTest, TurnsBySpeedDegreesASecondOnlyWhileShown) {
  ui_test::UiScreen screen;
  engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "Canvas", UiStyle::kOrderDialog);
  engine::UiImage& wheel = UiKit::MakePicture(canvas, "LoadingWheel", {}, screen.skin().Ui("loading_wheel"));
  auto& rotation = wheel.gameObject().AddComponent<LoadingRotationUI>();
  EXPECT_FLOAT_EQ(rotation.speed, 1.0f);
  rotation.speed = 90.0f;
  // 60 frames of 1/60 s at 90 degrees a second add 1.5 degrees each; the tolerance covers the
  // rounding in that sum.
  screen.Step(60);
  EXPECT_NEAR(wheel.transform().localRotation(), 90.0f, 0.01f);
  // The wheel must stay at 90 through another second while inactive; had it gone on turning, it
  // would have moved by a further 90 degrees.
  wheel.gameObject().SetActive(false);
  screen.Step(60);
  EXPECT_NEAR(wheel.transform().localRotation(), 90.0f, 0.01f) << "a hidden wheel stands still";
}

class LeftBugNumberTest : public ::testing::TestWithParam<int> {};

// The counter's label at the top of the screen: the number in the plate's
// text, the bug icon at its left, and nothing cut at any window size.
TEST_P(LeftBugNumberTest, ShowsTheCountClampedAtZeroBesideTheBug) {
  const int width = GetParam();
  // Keeps the window at 16:9, so 1280 gives 720 and 1920 gives 1080, and the canvas scales by the
  // same factor both ways.
  ui_test::UiScreen screen(width, width * 9 / 16);
  engine::GameObject& hud = UiKit::MakeCanvas(screen.scene(), "HudCanvas", UiStyle::kOrderHud);
  LeftBugNumberUI& counter = App::scripts::UI::BuildLeftBugNumber(hud, screen.skin());
  EXPECT_FALSE(ui_test::IsShown(screen.scene(), "LeftBugNumber")) << "hidden until the game opens it";
  counter.Open();

  struct Case {
    int num;
    const char* shown;
  };
  // The negative count checks the clamp to 0. The case of 15 comes last on purpose for what
  // follows: its text is still set when the capture is taken.
  for (const Case c : {Case{3, "残バグ : 3"}, Case{-2, "残バグ : 0"}, Case{15, "残バグ : 15"}}) {
    counter.SetLeftNumber(c.num);
    EXPECT_EQ(ui_test::TextOf(screen.scene(), "LeftBugNumberText"), c.shown);
  }
  // Has to come before Close(), as a closed counter would leave nothing to count. The capture's
  // own frame draws the last text set.
  const engine::CapturedFrame frame = screen.Capture("left-bug-number-" + std::to_string(width) + ".png");
  const engine::Rect plate = RectOf(screen.scene(), "LeftBugNumber");
  EXPECT_NEAR(plate.y + plate.h, 1080.0f - 24.0f, 0.5f) << "at the top of the screen";
  // The limits are low floors that show something was drawn in the expected colour, not exact
  // sizes, so they hold at both window sizes.
  EXPECT_GT(CountColour(frame, RectOf(screen.scene(), "LeftBugNumberText"), kPaper), 100) << "the label is drawn";
  EXPECT_GT(CountColour(frame, RectOf(screen.scene(), "LeftBugNumberIcon"), kDarkPurple), 20) << "the bug is drawn";
  counter.Close();
  EXPECT_FALSE(ui_test::IsShown(screen.scene(), "LeftBugNumber"));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LeftBugNumberTest, ::testing::Values(1280, 1920),
                         [](const auto& test) { return std::to_string(test.param); });

class LeftMenuTest : public ::testing::TestWithParam<int> {
 protected:
  // The parameter is already set when the fixture is constructed, so the screen can take its size
  // from it here.
  LeftMenuTest() : screen(GetParam(), GetParam() * 9 / 16) {
    engine::GameObject& hud = UiKit::MakeCanvas(screen.scene(), "HudCanvas", UiStyle::kOrderHud);
    menu = &App::scripts::UI::BuildLeftMenu(hud, screen.skin());
  }
  bool Shown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }

  ui_test::UiScreen screen;
  LeftMenuUI* menu = nullptr;
};

TEST_P(LeftMenuTest, ShowAndHideCallsWorkTheirButtons) {
  const std::vector<std::string> buttons{"LeftMenuHintButton", "LeftMenuCommandButton", "LeftMenuMemoButton"};
  for (const std::string& button : buttons) EXPECT_FALSE(Shown(button)) << button << " hidden when built";
  // Each button needs an action before it can be shown, so even empty ones are set up here.
  menu->SetupHintButton([] {});
  menu->SetupCommandButton([] {});
  menu->SetupMemoButton([] {});
  struct Step {
    const char* call;
    std::function<void(LeftMenuUI&)> run;
    std::vector<bool> shown;  // hint, command, memo
  };
  // The calls run in turn on one menu, so each row lists the full state after all calls up to it.
  // SetAcative takes the hint and command flags and leaves the memo button alone: in the fourth
  // row the memo stays shown from the row before. Close() then hides the command button, the last
  // one still on.
  const std::vector<Step> steps{
      {"SetAcative(true, false)", [](LeftMenuUI& m) { m.SetAcative(true, false); }, {true, false, false}},
      {"SetActiveCommand(true)", [](LeftMenuUI& m) { m.SetActiveCommand(true); }, {true, true, false}},
      {"SetAcativeMemo(true)", [](LeftMenuUI& m) { m.SetAcativeMemo(true); }, {true, true, true}},
      {"SetAcative(false, true)", [](LeftMenuUI& m) { m.SetAcative(false, true); }, {false, true, true}},
      {"SetAcativeMemo(false)", [](LeftMenuUI& m) { m.SetAcativeMemo(false); }, {false, true, false}},
      {"Close()", [](LeftMenuUI& m) { m.Close(); }, {false, false, false}},
  };
  for (const Step& step : steps) {
    step.run(*menu);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(Shown(buttons[i]), step.shown[i]) << buttons[i] << " after " << step.call;
    }
    EXPECT_EQ(menu->IsActiveMemo(), step.shown[2]) << "after " << step.call;
  }
}

TEST_P(LeftMenuTest, AButtonWithNothingToDoStaysHidden) {
  // Only the command button gets an action. The calls below ask for all three, so the two that
  // stay hidden do so for lack of an action, not for lack of a call.
  menu->SetupCommandButton([] {});
  menu->SetAcative(true, true);
  menu->SetAcativeMemo(true);
  EXPECT_FALSE(Shown("LeftMenuHintButton")) << "no hints in this scene";
  EXPECT_TRUE(Shown("LeftMenuCommandButton"));
  EXPECT_FALSE(Shown("LeftMenuMemoButton")) << "no memo pad in this scene";
  EXPECT_FALSE(menu->IsActiveMemo());
}

TEST_P(LeftMenuTest, EachButtonRunsItsOwnActionAndTheHighlightBlinksOverTheCommandButton) {
  std::vector<std::string> ran;
  menu->SetupHintButton([&] { ran.emplace_back("hint"); });
  menu->SetupCommandButton([&] { ran.emplace_back("command"); });
  menu->SetupMemoButton([&] { ran.emplace_back("memo"); });
  menu->SetAcative(true, true);
  menu->SetAcativeMemo(true);
  screen.Step();
  // Clicked in a different order from the setup calls, so the recorded names show that each click
  // reached its own button.
  for (const char* name : {"LeftMenuMemoButton", "LeftMenuHintButton", "LeftMenuCommandButton"}) {
    screen.ClickObject(name);
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"memo", "hint", "command"}));

  const engine::Rect command = RectOf(screen.scene(), "LeftMenuCommandButton");
  // Taken before the highlight is switched on, as the reference that the lit capture is compared
  // with.
  const engine::CapturedFrame plain = screen.Capture("left-menu-" + std::to_string(GetParam()) + ".png");
  menu->SetActiveWhiteMask(true);
  ASSERT_NE(menu->CommandWhiteMask(), nullptr);
  EXPECT_TRUE(menu->CommandWhiteMask()->IsOn());
  screen.Step(29);  // the capture's frame is the 30th: the blink's peak
  const engine::CapturedFrame lit = screen.Capture("left-menu-lit-" + std::to_string(GetParam()) + ".png");

  EXPECT_GT(CountColour(plain, RectOf(screen.scene(), "LeftMenuHintButtonIcon"), kYellow), 100) << "the bulb";
  const engine::Rect hint = RectOf(screen.scene(), "LeftMenuHintButton");
  EXPECT_GT(CountColour(plain, command, kPaper), 500) << "the command button's frame";
  // This floor also gives the next check room: with at least 101 ink pixels, the integer division
  // by 10 yields 10 or more, so the lit count has a limit it can stay under.
  EXPECT_GT(CountColour(plain, command, kWidgetInk), 100) << "its outline, icon and caption";
  // The highlight blends over the button, so its ink pixels no longer match the exact colour. With
  // 400 of them in the plain capture, fewer than 40 may remain.
  EXPECT_LT(CountColour(lit, command, kWidgetInk), CountColour(plain, command, kWidgetInk) / 10)
      << "the highlight washes the command button out";
  // Equal counts over the hint button show that the highlight does not spill onto its neighbour.
  EXPECT_EQ(CountColour(lit, hint, kWidgetInk), CountColour(plain, hint, kWidgetInk)) << "and nothing else";
  EXPECT_LT(command.x, 40.0f) << "down the left edge";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LeftMenuTest, ::testing::Values(1280, 1920),
                         [](const auto& test) { return std::to_string(test.param); });

}  // namespace
