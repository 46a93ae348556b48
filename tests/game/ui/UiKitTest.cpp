/*
 * Checks the UI kit's building blocks on a headless screen: frames by the pixels they draw,
 * buttons by the clicks they let through. Each test makes its own screen and canvas and builds the
 * widget with the UiKit helpers. The frame test reads colours from a capture, while the button
 * test sends clicks through the input path and records which action ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiImage.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiStyle.h"

namespace {

using App::scripts::UI::ButtonUI;
using App::scripts::UI::Place;
namespace UiKit = App::scripts::UI::UiKit;
namespace UiStyle = App::scripts::UI::UiStyle;

// Colours are 0xAARRGGBB, the layout Capture converts its pixels to, and are compared exactly.
constexpr std::uint32_t kInk = 0xFF1B1A26u;
constexpr std::uint32_t kWhite = 0xFFF4F0E4u;
constexpr std::uint32_t kShade = 0xFF3B3347u;

struct ScreenSize {
  int width;
  int height;
  // Equals width / 320 in each instance, for example 1920 / 320 = 6.
  int pixel;  // window pixels per art pixel
};

class FrameSizeTest : public ::testing::TestWithParam<ScreenSize> {};

// A window frame's top edge, read down its middle column: outline, white
// line, outline, then the dark fill, each exactly one art pixel thick in
// whole window pixels, at every supported window size.
TEST_P(FrameSizeTest, FrameBordersAreWholeArtPixelsThick) {
  const ScreenSize size = GetParam();
  ui_test::UiScreen screen(size.width, size.height);
  engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "Canvas", UiStyle::kOrderWindows);
  UiKit::MakeFrame(canvas, "Frame", {{0.5f, 0.5f}, {}, {960.0f, 480.0f}}, screen.skin(), "frame_window");
  const engine::CapturedFrame frame = screen.Capture("frame-" + std::to_string(size.width) + ".png");
  ASSERT_EQ(frame.width, size.width);

  const int x = size.width / 2;
  // The frame is 480 canvas units high and centred, so its top lies 240 of 1080 units above the
  // middle. At 1280x720 that is 360 - 160 = row 200, and the four bands fill rows 200 to 215.
  const int top = size.height / 2 - size.height * 240 / 1080;
  const std::vector<std::uint32_t> bands{kInk, kWhite, kInk, kShade};
  for (std::size_t band = 0; band < bands.size(); ++band) {
    for (int row = 0; row < size.pixel; ++row) {
      const int y = top + static_cast<int>(band) * size.pixel + row;
      EXPECT_EQ(frame.At(x, y), bands[band]) << "band " << band << " row " << row << " at y " << y;
    }
  }
  EXPECT_EQ(frame.At(x, top - 1), 0xFF000000u) << "nothing above the frame";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FrameSizeTest,
                         ::testing::Values(ScreenSize{1280, 720, 4}, ScreenSize{1920, 1080, 6},
                                           ScreenSize{3840, 2160, 12}),
                         [](const auto& size) { return std::to_string(size.param.width); });

TEST(ButtonUITest, ASecondSetupReplacesTheFirstActionAndClicksReachIt) {
  ui_test::UiScreen screen;
  engine::GameObject& canvas = UiKit::MakeCanvas(screen.scene(), "Canvas", UiStyle::kOrderWindows);
  ButtonUI& button = UiKit::MakeButton(canvas, "OkButton", {{0.5f, 0.5f}, {}, {300.0f, 120.0f}}, screen.skin(), "OK");
  std::vector<std::string> ran;
  button.Setup([&] { ran.push_back("first"); });
  button.Setup([&] { ran.push_back("second"); });
  screen.Step();
  screen.ClickObject("OkButton");
  EXPECT_EQ(ran, std::vector<std::string>{"second"});

  // The count stays at the 1 left by the click above.
  button.SetInteract(false);
  screen.ClickObject("OkButton");
  EXPECT_EQ(ran.size(), 1u) << "a greyed-out button takes no press";
  button.SetInteract(true);
  button.Close();
  EXPECT_FALSE(ui_test::IsShown(screen.scene(), "OkButton"));
  // Reopening keeps the action from the second Setup, so the click is the second entry in ran.
  button.Open();
  screen.ClickObject("OkButton");
  EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
