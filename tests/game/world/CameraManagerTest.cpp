/*
 * Runs a camera manager in a small scene and checks where the camera stands after a given number
 * of frames. The tests place the player, ask the manager to follow, move or shake, step the world
 * with Frames and read the camera's transform. Sixty frames make one second, so a duration in
 * seconds turns into a frame count. Following and moving keep the camera half a view inside the
 * world limits, whereas a shake around a given centre may leave them. A finished move or shake
 * leaves the state at None and does not go back to following.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "game/utility/ReduceFlashing.h"
#include "game/world/CameraManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace {

using App::scripts::System::CameraManager;
using State = CameraManager::State;
using engine::Vec2;
using engine::Vec3;

constexpr float kCameraZ = -10.0f;

// A world from (-10, 8) to (10, -8) seen through a view of 11 x 6 units.
class CameraManagerTest : public world_test::WorldTest {
 protected:
  // Half a view is 5.5 by 3 units, so these limits let the camera centre range from -4.5 to 4.5 in
  // x and from -5 to 5 in y. They are set before the first frame is stepped.
  CameraManagerTest() {
    engine::GameObject& cameraObject = scene().CreateObject("Main Camera");
    cameraObject.transform().setPosition({0.0f, 0.0f, kCameraZ});
    camera = &cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& playerObject = scene().CreateObject("Player");
    player = &playerObject.AddComponent<App::scripts::Player::PlayerBehaviour>();
    scene().CreateObject("PlayerManager").AddComponent<App::scripts::Player::PlayerManager>().SetPlayer(player);
    manager = &scene().CreateObject("CameraManager").AddComponent<CameraManager>();
    manager->LimitUpLeft = {-10.0f, 8.0f};
    manager->LimitDownRight = {10.0f, -8.0f};
  }

  void PutPlayer(Vec2 at) { player->transform().setPosition(Vec3(at)); }
  Vec3 CameraAt() const { return camera->transform().position(); }

  engine::Camera* camera = nullptr;
  App::scripts::Player::PlayerBehaviour* player = nullptr;
  CameraManager* manager = nullptr;
};

struct FollowCase {
  const char* name;
  // GoogleTest prints a parameter through this overload, so a failing case reports its name
  // instead of raw bytes.
  friend void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }
  Vec2 player;
  Vec2 camera;
};

class CameraFollowTest : public CameraManagerTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollowTest, FollowsThePlayerInsideTheLimitsAtItsOwnDepth) {
  PutPlayer(GetParam().player);
  Frames(1);
  EXPECT_EQ(manager->CurrentState(), State::FollowPlayer);
  EXPECT_EQ(CameraAt(), Vec3(GetParam().camera, kCameraZ));
}

// For the player at (9, 7) the camera stops at (10 - 5.5, 8 - 3) = (4.5, 5). The last case, (4,
// -4.5), is within both ranges and passes unchanged. GoogleTest needs the generated names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Limits, CameraFollowTest,
                         ::testing::Values(FollowCase{"NearTheUpperRightCorner", {9.0f, 7.0f}, {4.5f, 5.0f}},
                                           FollowCase{"Centre", {0.0f, 0.0f}, {0.0f, 0.0f}},
                                           FollowCase{"FarLowerLeft", {-30.0f, -30.0f}, {-4.5f, -5.0f}},
                                           FollowCase{"InsideTheMargin", {4.0f, -4.5f}, {4.0f, -4.5f}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CameraManagerTest, AWorldSmallerThanTheViewAlignsWithTheRightAndBottomLimits) {
  manager->LimitUpLeft = {0.0f, 4.0f};
  manager->LimitDownRight = {8.0f, 0.0f};
  // The bounds cross here: x would have to be at least 5.5 and at most 2.5, y at least 3 and at
  // most 1. Right and bottom win, so the order in which the bounds are applied matters.
  EXPECT_EQ(manager->Limit({4.0f, 2.0f}), Vec2(8.0f - 5.5f, 0.0f + 3.0f));
}

TEST_F(CameraManagerTest, AMoveGlidesToTheTargetWithinTheLimitsThenStaysStill) {
  Frames(1);
  std::vector<State> atEnd;
  // The callback records the state it sees, which shows that the move is already over when its end
  // is reported.
  manager->Move({8.0f, 0.0f}, 2.0f, [&] { atEnd.push_back(manager->CurrentState()); });
  Frames(60);
  EXPECT_NEAR(CameraAt().x, 4.0f, 0.01f);
  EXPECT_EQ(CameraAt().z, kCameraZ);
  // The second half runs into the right limit at 4.5.
  Frames(30);
  // After 90 of 120 frames the path itself would be at 6; the limit holds the camera at 4.5.
  EXPECT_NEAR(CameraAt().x, 4.5f, 1e-5f);
  Frames(31);
  EXPECT_EQ(atEnd, std::vector<State>{State::None});
  EXPECT_EQ(CameraAt(), Vec3(4.5f, 0.0f, kCameraZ));
  // In state None the player's steps are ignored until FollowPlayer is called.
  PutPlayer({-3.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(CameraAt(), Vec3(4.5f, 0.0f, kCameraZ));
  manager->FollowPlayer();
  Frames(1);
  EXPECT_EQ(CameraAt(), Vec3(-3.0f, 0.0f, kCameraZ));
}

TEST_F(CameraManagerTest, AMoveOfNoDurationCutsOnTheNextFrame) {
  Frames(1);
  int ends = 0;
  manager->Move({-2.0f, 1.0f}, 0.0f, [&] { ++ends; });
  Frames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CameraAt(), Vec3(-2.0f, 1.0f, kCameraZ));
}

TEST_F(CameraManagerTest, TheCallbackMayStartTheNextMove) {
  Frames(1);
  int ends = 0;
  // The second move starts while the first one's callback is still running. If the manager cleared
  // its state after that call returned, the second move would be lost. Two moves of 30 frames fit
  // into 65 with five to spare.
  manager->Move({1.0f, 0.0f}, 0.5f, [&] {
    ++ends;
    manager->Move({1.0f, 1.0f}, 0.5f, [&] { ++ends; });
  });
  Frames(65);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(CameraAt(), Vec3(1.0f, 1.0f, kCameraZ));
}

struct ShakeCase {
  const char* name;
  friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
  bool aroundATarget;
  float amplitude;
};

class CameraShakeTest : public CameraManagerTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(CameraShakeTest, ShakesWithinItsAmplitudeAndEndsExactlyOnTheCentre) {
  const ShakeCase& c = GetParam();
  PutPlayer({1.0f, 2.0f});
  Frames(1);
  // The strong shake is not limited: its centre may lie at the edge of the world.
  const Vec2 centre = c.aroundATarget ? Vec2(9.5f, 7.5f) : Vec2(1.0f, 2.0f);
  int ends = 0;
  if (c.aroundATarget) {
    manager->Shake(centre, 0.5f, [&] { ++ends; });
  } else {
    manager->Shake(0.5f, [&] { ++ends; });
  }
  float largest = 0.0f;
  // Samples 25 of the shake's 30 frames, which leaves about five until the end is reported.
  for (int frame = 0; frame < 25; ++frame) {
    Frames(1);
    const Vec3 at = CameraAt();
    largest = std::max({largest, std::fabs(at.x - centre.x), std::fabs(at.y - centre.y)});
    EXPECT_EQ(at.z, kCameraZ);
  }
  EXPECT_LE(largest, c.amplitude);
  // Without a lower bound a camera that hardly moves would pass.
  EXPECT_GT(largest, c.amplitude * 0.5f);
  const int rest = FramesUntil([&] { return ends == 1; }, 60);
  EXPECT_NEAR(rest, 5, 1);
  EXPECT_EQ(CameraAt(), Vec3(centre, kCameraZ));
  EXPECT_EQ(manager->CurrentState(), State::None);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CameraShakeTest,
                         ::testing::Values(ShakeCase{"SoftAroundTheCamera", false, 0.1f},
                                           ShakeCase{"StrongAroundATarget", true, 1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// With flashes reduced the same shakes sway: a small smooth swing that keeps the shake's length.
TEST_P(CameraShakeTest, WithFlashesReducedAShakeIsASmallSlowSwayOfTheSameLength) {
  // The setting must be in place before the shake starts, and it is declared ahead of the scope so
  // that it outlives it.
  App::scripts::System::ReduceFlashingSetting setting{true};
  engine::ServiceScope<App::scripts::System::ReduceFlashingSetting> scope(setting);
  const ShakeCase& c = GetParam();
  PutPlayer({1.0f, 2.0f});
  Frames(1);
  const Vec2 centre = c.aroundATarget ? Vec2(9.5f, 7.5f) : Vec2(1.0f, 2.0f);
  int ends = 0;
  if (c.aroundATarget) {
    manager->Shake(centre, 0.5f, [&] { ++ends; });
  } else {
    manager->Shake(0.5f, [&] { ++ends; });
  }
  const float sway = std::min(c.amplitude, CameraManager::kSwayMost);
  float largest = 0.0f;
  Vec3 before = Vec3(centre, kCameraZ);
  // The predicate measures before it tests for the end, so the final return to the centre is held
  // to the same step bound as the other frames.
  const int frames = FramesUntil(
      [&] {
        const Vec3 at = CameraAt();
        largest = std::max(largest, std::fabs(at.x - centre.x));
        // One swing out and back, no jitter: a quarter of its width a frame at most.
        EXPECT_LE(std::fabs(at.x - before.x), sway * 0.25f);
        EXPECT_EQ(at.y, centre.y);
        before = at;
        return ends == 1;
      },
      60);
  EXPECT_NEAR(frames, 30, 1) << "as long as a shake";
  EXPECT_LE(largest, sway + 1e-5f);
  EXPECT_GT(largest, sway * 0.9f);
  EXPECT_EQ(CameraAt(), Vec3(centre, kCameraZ));
}

}  // namespace
