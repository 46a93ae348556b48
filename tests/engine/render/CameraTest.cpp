/*
 * Checks how a camera maps world points to the viewport, the canvas and the window, and back
 * again. The expected numbers follow from a view of 320x180 pixels at 16 pixels per unit, centred
 * on the camera object's position, with y pointing up except in window coordinates. Each test
 * moves or disables the object directly and then queries the camera; no frame is stepped or drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreRuntime.h"
#include "engine/render/Camera.h"

namespace {

using engine::Vec2;

class CameraTest : public ::testing::Test {
 protected:
  engine::CoreRuntime runtime_;
  // Both references are initialised from members above them, so the order of declaration matters:
  // runtime, object, camera.
  engine::GameObject& object_ = runtime_.scene().CreateObject("Camera");
  engine::Camera& camera_ = object_.AddComponent<engine::Camera>();
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(CameraTest, SeesTwentyByElevenAndAQuarterUnitsAroundItsPosition) {
  object_.transform().setPosition({10.0f, -4.0f, -10.0f});
  EXPECT_EQ(camera_.viewSize(), Vec2(20.0f, 11.25f));
  ExpectNear(camera_.WorldToViewport({10.0f, -4.0f}), {0.5f, 0.5f});
  ExpectNear(camera_.WorldToViewport({0.0f, -9.625f}), {0.0f, 0.0f});
  ExpectNear(camera_.WorldToViewport({20.0f, 1.625f}), {1.0f, 1.0f});
  // A quarter of the width is 5 units left of the centre, 10 - 5 = 5, and three quarters of the
  // height is 11.25 / 4 above it.
  ExpectNear(camera_.ViewportToWorld({0.25f, 0.75f}), {5.0f, -4.0f + 11.25f / 4.0f});
}

TEST_F(CameraTest, WorldPointsLandOnTheCanvasAndTheWindow) {
  object_.transform().setPosition({2.0f, 3.0f, 0.0f});
  // 0.75 units above the centre: 12 view pixels, 72 canvas units.
  ExpectNear(camera_.WorldToCanvas({2.0f, 3.75f}), {960.0f, 612.0f});
  ExpectNear(camera_.CanvasToWorld({960.0f, 612.0f}), {2.0f, 3.75f});
  const auto letterboxed = engine::FrameLayout::ForOutput(1000, 1000);  // 960x540 at (20, 230)
  ExpectNear(camera_.WorldToWindow({2.0f, 3.0f}, letterboxed), {500.0f, 500.0f});
  // The letterboxed view is scaled 3x, so 12 view pixels become 36 window pixels. Window y grows
  // downwards, hence 500 - 36 = 464.
  ExpectNear(camera_.WorldToWindow({2.0f, 3.75f}, letterboxed), {500.0f, 464.0f});
  ExpectNear(camera_.WindowToWorld({500.0f, 464.0f}, letterboxed), {2.0f, 3.75f});
}

TEST_F(CameraTest, PixelOriginSnapsToWholeViewPixels) {
  // x is 1.025 units, or 16.4 view pixels, which snaps to 16. Left is then half the 320 pixel view
  // further left, and top is half of 180 above y 0.
  object_.transform().setPosition({1.0f + 0.4f / 16.0f, 0.0f, 0.0f});
  const auto origin = camera_.pixelOrigin();
  EXPECT_EQ(origin.left, 16 - 160);
  EXPECT_EQ(origin.top, 90);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
  auto& second = runtime_.scene().CreateObject("Second").AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), &camera_);
  // Switching off the whole object and disabling just the component both take a camera out of the
  // choice.
  object_.SetActive(false);
  EXPECT_EQ(engine::Camera::main(), &second);
  second.setEnabled(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
