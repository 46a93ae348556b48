/*
 * Checks how keys, the D-pad and the left stick become the Horizontal and Vertical axes. Digital
 * controls give whole steps of -1, 0 or 1 and take priority over the stick on their own axis.
 * Stick input passes through a radial dead zone, which looks at both components together, and has
 * its y sign flipped so that up is positive. The stick position persists between events, so later
 * steps in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SdlEvents.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/StickDeadZone.h"

using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::Vec2;

// The axis value and its activity are separate answers: Left plus Right sums to 0, yet the axis
// still counts as active.
TEST(AxisTest, KeysGiveTheAxesAndOppositeKeysCancel) {
  struct Case {
    std::vector<Key> held;
    float horizontal;
    float vertical;
  };
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{Key::Right}, 1, 0},
      {{Key::Left}, -1, 0},
      {{Key::D}, 1, 0},
      {{Key::A}, -1, 0},
      {{Key::Up}, 0, 1},
      {{Key::W}, 0, 1},
      {{Key::Down}, 0, -1},
      {{Key::S}, 0, -1},
      {{Key::Left, Key::Right}, 0, 0},
      {{Key::A, Key::Right}, 0, 0},
      {{Key::Up, Key::S}, 0, 0},
      {{Key::Right, Key::D}, 1, 0},
      {{Key::Right, Key::Up}, 1, 1},
      {{Key::Left, Key::Down}, -1, -1},
  };
  for (const Case& c : cases) {
    Input input;
    for (Key k : c.held) input.InjectKey(k, true);
    // Axes follow held keys, so the values must survive the clearing of the down edges.
    input.EndOfFrame();  // held, no longer new
    EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal) << ::testing::PrintToString(c.held.size());
    EXPECT_EQ(input.GetAxis("Vertical"), c.vertical);
    EXPECT_EQ(input.IsAxisActive("Horizontal") || input.IsAxisActive("Vertical"), !c.held.empty())
        << "a held axis key counts as moving even when opposite keys cancel";
  }
}

TEST(AxisTest, StickHasARadialDeadZoneAndKeepsItsDirection) {
  struct Case {
    Vec2 stick;
    Vec2 expected;
  };
  // The expected value for 0.6 is computed from the constant, so that row follows a change to the
  // default.
  const float dz = Input::kDefaultStickDeadZone;
  const std::vector<Case> cases = {
      {{0.0f, 0.0f}, {0.0f, 0.0f}},
      {{0.15f, 0.0f}, {0.0f, 0.0f}},
      {{0.12f, 0.12f}, {0.0f, 0.0f}},  // 0.17 from the centre
      {{0.6f, 0.0f}, {(0.6f - dz) / (1.0f - dz), 0.0f}},
      {{1.0f, 0.0f}, {1.0f, 0.0f}},
      {{0.0f, -1.0f}, {0.0f, -1.0f}},
      {{1.0f, 1.0f}, {0.70710677f, 0.70710677f}},  // a corner is clamped to the unit circle
  };
  for (const Case& c : cases) {
    // The length beyond the dead zone is stretched over the full range, so output starts at 0 at
    // the edge instead of jumping, and still reaches 1 at full tilt. A corner of (1, 1) has length
    // 1.414 and is cut to 1, giving 0.7071 on each component.
    const Vec2 out = engine::ApplyStickDeadZone(c.stick, dz);
    EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.stick.x << "," << c.stick.y;
  }
}

TEST(AxisTest, LeftStickDrivesTheAxesWithUpPositive) {
  Input input;
  // The length is about 0.11, inside the dead zone, so the axis is neither moved nor active.
  input.InjectLeftStick({0.1f, 0.05f});
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(input.IsAxisActive("Horizontal"));
  input.InjectLeftStick({1.0f, 0.0f});
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
  EXPECT_TRUE(input.IsAxisActive("Horizontal"));
  input.InjectLeftStick({0.0f, 1.0f});  // pads report y down
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f);
  // With no dead zone nothing is cut or stretched, so 0.1 comes through unchanged.
  input.SetStickDeadZone(0.0f);
  input.InjectLeftStick({0.1f, 0.0f});
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.1f);
}

TEST(AxisTest, StickEventsFromAPadAreScaledAndDeadZoned) {
  Input input;
  // 3000 of 32767 is about 0.09, inside the dead zone.
  input.HandleEvent(input_test::ControllerAxis(4, SDL_CONTROLLER_AXIS_LEFTX, 3000));
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  // The negative range of a 16-bit axis is one larger than the positive, yet full left must give
  // -1 and not go past it.
  input.HandleEvent(input_test::ControllerAxis(4, SDL_CONTROLLER_AXIS_LEFTX, -32768));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1.0f);
  // An event carries one axis, so LEFTX is still fully left; the stick now points into a corner
  // and is cut to the unit circle. The negative y means up, hence the positive result.
  input.HandleEvent(input_test::ControllerAxis(4, SDL_CONTROLLER_AXIS_LEFTY, -32767));
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.7071f, 1e-3f);
  input.HandleEvent(input_test::ControllerAxis(4, SDL_CONTROLLER_AXIS_RIGHTX, 32767));
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.7071f, 1e-3f) << "the right stick does not steer";
}

TEST(AxisTest, DPadAndKeysWinOverTheStick) {
  Input input;
  input.InjectLeftStick({1.0f, 0.0f});
  input.InjectGamepadButton(GamepadButton::DPadLeft, true);
  EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
  input.InjectGamepadButton(GamepadButton::DPadLeft, false);
  input.InjectKey(Key::Left, true);
  EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
  // Priority is decided per axis: the D-pad takes Vertical here and does not stop the stick
  // driving Horizontal below.
  input.InjectGamepadButton(GamepadButton::DPadUp, true);
  EXPECT_EQ(input.GetAxis("Vertical"), 1.0f);
  input.InjectKey(Key::Left, false);
  // Left went down and up within this frame and so reads as held until the frame ends; after that
  // the stick, still at full right, shows again.
  input.EndOfFrame();
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

TEST(AxisTest, AnUnknownAxisReadsZeroAndIsLoggedOnce) {
  engine::LogCapture log;
  Input input;
  EXPECT_EQ(input.GetAxis("Horizantal"), 0.0f);
  EXPECT_FALSE(input.IsAxisActive("Horizantal"));
  // GetAxis and IsAxisActive both meet the unknown name, but it is logged once.
  EXPECT_EQ(log.Count("no axis named \"Horizantal\""), 1u);
}
