/*
 * Checks how a 16:9 view is fitted into windows of any shape, and how points and rectangles
 * convert between the window and the 1920x1080 canvas. The parameterised cases cover the fit
 * itself: viewport, scales and bars. The conversion tests then use one letterboxed and one exact
 * layout. The window has its origin at the upper left with y down, the canvas at the lower left
 * with y up, so each conversion shifts by the bars, scales and turns y over.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameLayout.h"

namespace {

using engine::FrameLayout;
using engine::IntRect;
using engine::Vec2;

// An output size with the viewport it should get. pixelScale is window pixels per pixel of the
// 320x180 view.
struct LayoutCase {
  int width;
  int height;
  IntRect viewport;
  float pixelScale;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class FrameLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FrameLayoutTest, FitsTheLargestWholeMultipleCentredWithBars) {
  const LayoutCase& c = GetParam();
  const FrameLayout layout = FrameLayout::ForOutput(c.width, c.height);
  EXPECT_EQ(layout.viewport(), c.viewport) << c.width << "x" << c.height;
  EXPECT_FLOAT_EQ(layout.pixelScale(), c.pixelScale);
  // The canvas is 1920 wide whatever the window, so its scale follows from the viewport width: 960
  // gives 0.5.
  EXPECT_FLOAT_EQ(layout.uiScale(), static_cast<float>(c.viewport.w) / 1920.0f);
  EXPECT_EQ(layout.hasBars(), (c.viewport != IntRect{0, 0, c.width, c.height}));
}

// The scale is the smaller of width / 320 and height / 180, rounded down to a whole number once it
// is at least 1. For 1366x768 both are about 4.27, giving 4 and 1280x720, with 86 and 48 spare
// pixels split evenly into bars of 43 and 24.
INSTANTIATE_TEST_SUITE_P(Sizes, FrameLayoutTest,
                         ::testing::Values(LayoutCase{1920, 1080, {0, 0, 1920, 1080}, 6.0f},
                                           LayoutCase{1280, 720, {0, 0, 1280, 720}, 4.0f},
                                           // wider than 16:9: bars left and right
                                           LayoutCase{2560, 1080, {320, 0, 1920, 1080}, 6.0f},
                                           // taller: bars above and below
                                           LayoutCase{1000, 1000, {20, 230, 960, 540}, 3.0f},
                                           // not a whole multiple: the next smaller one, all-round bars
                                           LayoutCase{1366, 768, {43, 24, 1280, 720}, 4.0f},
                                           // smaller than the view: a fractional fit
                                           LayoutCase{160, 120, {0, 15, 160, 90}, 0.5f}));

TEST(FrameLayoutConversionTest, WindowAndCanvasPointsMapThroughTheBars) {
  const FrameLayout layout = FrameLayout::ForOutput(1000, 1000);  // viewport 20,230 960x540, scale 0.5
  EXPECT_EQ(layout.WindowToCanvas({20.0f, 770.0f}), Vec2(0.0f, 0.0f)) << "lower-left corner";
  EXPECT_EQ(layout.WindowToCanvas({980.0f, 230.0f}), Vec2(1920.0f, 1080.0f)) << "upper-right corner";
  EXPECT_EQ(layout.WindowToCanvas({500.0f, 500.0f}), Vec2(960.0f, 540.0f));
  EXPECT_EQ(layout.CanvasToWindow({960.0f, 540.0f}), Vec2(500.0f, 500.0f));
  // Exact comparison works here because a scale of 0.5 brings no rounding.
  EXPECT_EQ(layout.CanvasToWindow(layout.WindowToCanvas({123.0f, 456.0f})), Vec2(123.0f, 456.0f));
  EXPECT_TRUE(layout.ViewportContains({500.0f, 500.0f}));
  EXPECT_FALSE(layout.ViewportContains({500.0f, 100.0f})) << "in the top bar";
  const engine::Rect window = layout.CanvasRectToWindow({0.0f, 0.0f, 200.0f, 100.0f});
  // A canvas rectangle starts at its lower left corner, a window rectangle at its upper left one.
  // The lower edge lies at y 770 and the height becomes 50, so the top is at 720.
  EXPECT_EQ(window, (engine::Rect{20.0f, 720.0f, 100.0f, 50.0f}));
}

TEST(FrameLayoutConversionTest, HeadlessCanvasIsWindowPixelsWithYUp) {
  const FrameLayout layout = FrameLayout::ForOutput(1920, 1080);
  EXPECT_EQ(layout.WindowToCanvas({100.0f, 80.0f}), Vec2(100.0f, 1000.0f));
  EXPECT_FLOAT_EQ(layout.uiScale(), 1.0f);
}

}  // namespace
