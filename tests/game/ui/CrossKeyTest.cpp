/*
 * Drives the on-screen stick with injected mouse and finger events and checks its state, its
 * snapped direction and its knob's offset. One table of drags feeds both the bare direction
 * function and a real drag on a newly built screen, so the two must agree. Where a test injects
 * events itself, a Step follows before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PadScreen.h"
#include "engine/render/RectTransform.h"
#include "game/ui/hud/CrossKeyUI.h"

namespace {

using App::scripts::UI::CrossKeyUI;
using ui_test::PadScreen;

// 1 / sqrt(2), so that a diagonal move has length 1 like a straight one.
constexpr float kDiagonal = 0.70710678f;
// Inside the stick's touch area, away from its edges.
constexpr engine::Vec2 kStickPoint{400.0f, 250.0f};

struct DragCase {
  engine::Vec2 drag;
  engine::Vec2 move;
  engine::Vec2 knob;
};

// An axis counts when its share of the drag's length is more than half. {60, 20} is 63.2 long,
// giving 0.95 and 0.32, so only x counts; {60, 40} is 72.1 long, giving 0.83 and 0.55, so both do.
// A short drag still gives a full-length move, a zero drag gives zero, and at {250, 0} the knob
// stops at 100.
const std::vector<DragCase> kDrags = {
    {{60.0f, 20.0f}, {1.0f, 0.0f}, {60.0f, 20.0f}},
    {{60.0f, 40.0f}, {kDiagonal, kDiagonal}, {60.0f, 40.0f}},
    {{-10.0f, -10.0f}, {-kDiagonal, -kDiagonal}, {-10.0f, -10.0f}},
    {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {{250.0f, 0.0f}, {1.0f, 0.0f}, {100.0f, 0.0f}},
    {{0.0f, -30.0f}, {0.0f, -1.0f}, {0.0f, -30.0f}},
};

std::string Describe(engine::Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

TEST(CrossKeyToNormTest, SnapsEveryDragToOneOfEightDirections) {
  for (const DragCase& c : kDrags) {
    const engine::Vec2 move = CrossKeyUI::ToNorm(c.drag);
    EXPECT_NEAR(move.x, c.move.x, 1e-4f) << Describe(c.drag);
    EXPECT_NEAR(move.y, c.move.y, 1e-4f) << Describe(c.drag);
  }
}

TEST(CrossKeyToNormTest, ExactlyHalfwayStaysOnTheAxis) {
  // n.x = 0.5 is not more than 0.5: a drag at 60 degrees points straight up.
  const engine::Vec2 move = CrossKeyUI::ToNorm({0.5f, 0.8660254f});
  EXPECT_NEAR(move.x, 0.0f, 1e-4f);
  EXPECT_NEAR(move.y, 1.0f, 1e-4f);
}

TEST(CrossKeyDragTest, TheKnobFollowsTheFingerUpToItsRadius) {
  for (const DragCase& c : kDrags) {
    PadScreen pad;
    pad.Drag(kStickPoint, c.drag);
    // The press alone starts a move: the drag of zero length is in this state too.
    EXPECT_EQ(pad.crossKey().CurrentState(), CrossKeyUI::State::Move) << Describe(c.drag);
    EXPECT_NEAR(pad.crossKey().Move().x, c.move.x, 1e-4f) << Describe(c.drag);
    EXPECT_NEAR(pad.crossKey().Move().y, c.move.y, 1e-4f) << Describe(c.drag);
    EXPECT_NEAR(pad.crossKey().KnobOffset().x, c.knob.x, 0.5f) << Describe(c.drag);
    EXPECT_NEAR(pad.crossKey().KnobOffset().y, c.knob.y, 0.5f) << Describe(c.drag);
  }
}

TEST(CrossKeyDragTest, TheRingJumpsUnderTheFingerAndGoesHomeOnRelease) {
  PadScreen pad;
  // Away from the ring's home at kStickPoint, or a ring that never jumped would pass. The drag's
  // 30 units also tell the press point from the finger's present one.
  const engine::Vec2 start{500.0f, 400.0f};
  pad.Drag(start, {30.0f, 0.0f});
  ASSERT_TRUE(ui_test::IsShown(pad.screen.scene(), "CrossKeyBase"));
  const engine::Rect ring = engine::RectTransform::FrameOf(*pad.screen.scene().FindObject("CrossKeyBase")).rect;
  EXPECT_NEAR(ring.x + ring.w / 2.0f, start.x, 0.5f);
  EXPECT_NEAR(ring.y + ring.h / 2.0f, start.y, 0.5f);

  pad.screen.input().InjectMouseButton(false, pad.Window(start + engine::Vec2{30.0f, 0.0f}));
  pad.screen.Step(2);
  EXPECT_EQ(pad.crossKey().CurrentState(), CrossKeyUI::State::WaitMove);
  EXPECT_EQ(pad.crossKey().Move(), (engine::Vec2{0.0f, 0.0f}));
  EXPECT_EQ(pad.crossKey().KnobOffset(), (engine::Vec2{0.0f, 0.0f}));
  const engine::Rect home = engine::RectTransform::FrameOf(*pad.screen.scene().FindObject("CrossKeyBase")).rect;
  EXPECT_NEAR(home.x + home.w / 2.0f, kStickPoint.x, 0.5f);
}

TEST(CrossKeyReleaseTest, TheReleaseCountsInItsFrameAndTheNextOnly) {
  PadScreen pad;
  EXPECT_FALSE(pad.crossKey().IsDown()) << "nothing was released yet";
  pad.screen.input().InjectMouseMove(pad.Window(kStickPoint));
  pad.screen.input().InjectMouseButton(true, pad.Window(kStickPoint));
  pad.screen.Step();
  pad.screen.input().InjectMouseButton(false, pad.Window(kStickPoint));
  pad.screen.Step(3);
  // One entry per Step: the press, the release, the frame after it, and one more in which the
  // release must be forgotten.
  const std::vector<bool> expected{false, true, true, false};
  for (const ui_test::PadProbe* probe : {pad.first, pad.last}) {
    std::vector<bool> released;
    for (const ui_test::PadFrame& frame : probe->frames) released.push_back(frame.stickReleased);
    EXPECT_EQ(released, expected) << "the same for a reader before and after the stick";
  }
}

TEST(CrossKeyTwoFingerTest, TheFingerThatStartedTheDragKeepsSteering) {
  PadScreen pad;
  engine::Input& input = pad.screen.input();
  // A thumb already rests on the right of the screen when the other touches the stick.
  const engine::Vec2 other{1500.0f, 700.0f};
  input.HandleEvent(ui_test::Finger(SDL_FINGERDOWN, 7, other));
  pad.screen.Step();
  input.HandleEvent(ui_test::Finger(SDL_FINGERDOWN, 8, kStickPoint));
  pad.screen.Step();
  input.HandleEvent(ui_test::Finger(SDL_FINGERMOTION, 8, kStickPoint + engine::Vec2{0.0f, 80.0f}));
  pad.screen.Step();
  EXPECT_EQ(pad.crossKey().Move(), (engine::Vec2{0.0f, 1.0f}));

  // Finger 7 ends at {1100, 700}. Measured from the stick's start that is {700, 450}, a diagonal,
  // and from its own start it is straight left, so either mistake would change the move.
  input.HandleEvent(ui_test::Finger(SDL_FINGERMOTION, 7, other + engine::Vec2{-400.0f, 0.0f}));
  pad.screen.Step();
  EXPECT_EQ(pad.crossKey().Move(), (engine::Vec2{0.0f, 1.0f})) << "the other thumb does not take over";

  input.HandleEvent(ui_test::Finger(SDL_FINGERUP, 8, kStickPoint + engine::Vec2{0.0f, 80.0f}));
  pad.screen.Step(2);
  EXPECT_EQ(pad.crossKey().CurrentState(), CrossKeyUI::State::WaitMove);
  EXPECT_EQ(pad.crossKey().Move(), (engine::Vec2{0.0f, 0.0f}));
}

TEST(CrossKeyStateTest, AClosedStickHidesAndIgnoresDrags) {
  PadScreen pad;
  pad.controller().Open(false, false, false);
  // Read without a Step in between: closing has to hide the ring at once.
  EXPECT_FALSE(ui_test::IsShown(pad.screen.scene(), "CrossKeyBase"));
  pad.Drag(kStickPoint, {80.0f, 0.0f});
  // None, not WaitMove: a closed stick is told apart from an open one at rest.
  EXPECT_EQ(pad.crossKey().CurrentState(), CrossKeyUI::State::None);
  EXPECT_EQ(pad.crossKey().Move(), (engine::Vec2{0.0f, 0.0f}));
}

}  // namespace
