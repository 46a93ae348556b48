/*
 * Checks where UI elements end up on the canvas, given their anchors, pivot, offset, size delta
 * and scale. Each element is laid out within its parent's rectangle, so the tests build small
 * chains of objects and read canvasRect() at the end, with no window or drawing. Layout follows
 * from the current settings at the time of the query. The last test carries a canvas rectangle on
 * into window coordinates.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreRuntime.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

class RectTransformTest : public ::testing::Test {
 protected:
  // Creates an object that already has a RectTransform. The scene owns it, so the reference is
  // good for as long as runtime_ lives. Elements start with anchors and pivot at the centre, which
  // several tests rely on.
  RectTransform& Add(const char* name, engine::GameObject* parent) {
    return runtime_.scene().CreateObject(name, parent).AddComponent<RectTransform>();
  }

  engine::CoreRuntime runtime_;
  // Has no RectTransform of its own. Its children are laid out in the full 1920x1080 canvas.
  engine::GameObject& canvas_ = runtime_.scene().CreateObject("Canvas");
};

struct AnchorCase {
  const char* name;
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 position;
  Vec2 sizeDelta;
  Rect expected;  // canvas units, x/y = lower-left
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

// The fixture base already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AnchorLayoutTest : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorLayoutTest, PlacesTheElementInItsParent) {
  const AnchorCase& c = GetParam();
  auto& panel = Add("Panel", &canvas_);  // 800x400 with its lower-left corner at (100, 200)
  panel.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  panel.setPivot({0.0f, 0.0f});
  panel.setAnchoredPosition({100.0f, 200.0f});
  panel.setSizeDelta({800.0f, 400.0f});
  auto& child = Add("Child", &panel.gameObject());
  child.setAnchors(c.anchorMin, c.anchorMax);
  child.setPivot(c.pivot);
  child.setAnchoredPosition(c.position);
  child.setSizeDelta(c.sizeDelta);
  EXPECT_EQ(child.canvasRect(), c.expected) << c.name;
}

// The size is the anchor span times the parent's size plus sizeDelta, so a negative delta on
// stretched anchors leaves margins: 800 - 40 = 760. The pivot is then put at its anchor point plus
// the position. For the top right case that is (900, 600) - (10, 10) = (890, 590), and subtracting
// 60x40 gives (830, 550).
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayoutTest,
    ::testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 375, 100, 50}},
        AnchorCase{
            "centred, moved up", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 72}, {100, 50}, {450, 447, 100, 50}},
        AnchorCase{
            "top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 40}, {830, 550, 60, 40}},
        AnchorCase{"bottom-left, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {60, 40}, {70, 180, 60, 40}},
        AnchorCase{"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 210, 760, 380}},
        AnchorCase{"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {100, 500, 800, 100}},
        AnchorCase{"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 200, 400, 400}}));

TEST_F(RectTransformTest, ScaleAppliesAboutThePivotAndToChildren) {
  auto& panel = Add("Panel", &canvas_);  // 400x200 centred on the canvas
  panel.setSizeDelta({400.0f, 200.0f});
  panel.gameObject().transform().setLocalScale({0.5f, 0.5f});
  // The pivot stays at (960, 540) while the size halves to 200x100, so the left edge is 960 - 100
  // = 860.
  EXPECT_EQ(panel.canvasRect(), (Rect{860.0f, 490.0f, 200.0f, 100.0f}));
  auto& child = Add("Child", &panel.gameObject());
  child.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  child.setPivot({1.0f, 1.0f});
  child.setSizeDelta({100.0f, 50.0f});
  EXPECT_EQ(child.canvasRect(), (Rect{1010.0f, 565.0f, 50.0f, 25.0f})) << "tied to the scaled corner, scaled too";
  EXPECT_EQ(child.CanvasToLocal({1060.0f, 590.0f}), Vec2(0.0f, 0.0f));
  // Local coordinates start at the pivot, here the upper right corner, and are free of scale: 50
  // canvas units to the left divided by 0.5 is -100.
  EXPECT_EQ(child.CanvasToLocal({1010.0f, 565.0f}), Vec2(-100.0f, -50.0f)) << "in the child's own units";
}

TEST_F(RectTransformTest, ObjectsWithoutARectPassTheirParentsRectOn) {
  auto& panel = Add("Panel", &canvas_);
  panel.setSizeDelta({300.0f, 300.0f});
  auto& group = runtime_.scene().CreateObject("Group", &panel.gameObject());
  auto& child = Add("Child", &group);
  child.Stretch(10.0f);
  // The 300x300 panel starts at (810, 390). The margin of 10 on each side counts from there, not
  // from the whole canvas, although the group lies in between.
  EXPECT_EQ(child.canvasRect(), (Rect{820.0f, 400.0f, 280.0f, 280.0f}));
  EXPECT_EQ(RectTransform::FrameOf(group).rect, panel.canvasRect());
}

TEST_F(RectTransformTest, SetCanvasPositionPutsThePivotThere) {
  auto& panel = Add("Panel", &canvas_);
  panel.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  panel.setPivot({0.0f, 0.0f});
  panel.setAnchoredPosition({200.0f, 100.0f});
  panel.setSizeDelta({600.0f, 600.0f});
  panel.gameObject().transform().setLocalScale({2.0f, 2.0f});
  auto& knob = Add("Knob", &panel.gameObject());
  knob.setSizeDelta({20.0f, 20.0f});
  // The knob's anchor is the panel's centre, (200 + 600, 100 + 600) = (800, 700). The target is
  // 200 canvas units to the right, which is 100 in the panel's own units, so the parent's scale
  // has to be divided out.
  knob.SetCanvasPosition({1000.0f, 700.0f});
  const Rect r = knob.canvasRect();
  EXPECT_FLOAT_EQ(r.x + r.w / 2.0f, 1000.0f);
  EXPECT_FLOAT_EQ(r.y + r.h / 2.0f, 700.0f);
}

// The same layout lands on the same part of the picture whatever the window.
TEST_F(RectTransformTest, WindowRectsFollowTheScaleFactorAtTwoWindowSizes) {
  auto& corner = Add("Corner", &canvas_);
  corner.setAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  corner.setPivot({1.0f, 0.0f});
  corner.setAnchoredPosition({-20.0f, 20.0f});
  corner.setSizeDelta({300.0f, 150.0f});
  const Rect canvas = corner.canvasRect();
  EXPECT_EQ(canvas, (Rect{1600.0f, 20.0f, 300.0f, 150.0f}));
  const struct {
    int width;
    int height;
    Rect window;
  } cases[] = {
      {1920, 1080, {1600.0f, 910.0f, 300.0f, 150.0f}},
      {1280, 720, {1600.0f * 2 / 3, 910.0f * 2 / 3, 200.0f, 100.0f}},
      {1000, 1000, {20.0f + 800.0f, 230.0f + 455.0f, 150.0f, 75.0f}},  // letterboxed, scale 0.5
  };
  for (const auto& c : cases) {
    const Rect w = engine::FrameLayout::ForOutput(c.width, c.height).CanvasRectToWindow(canvas);
    EXPECT_NEAR(w.x, c.window.x, 1e-3f) << c.width;
    EXPECT_NEAR(w.y, c.window.y, 1e-3f) << c.width;
    EXPECT_NEAR(w.w, c.window.w, 1e-3f) << c.width;
    EXPECT_NEAR(w.h, c.window.h, 1e-3f) << c.width;
  }
}

}  // namespace
