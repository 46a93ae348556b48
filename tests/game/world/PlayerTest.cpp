/*
 * Drives a player through pad moves, event walks, trigger contacts, hiding and the deletion flag,
 * and checks the facing, speed and position of the player and its reflection. The fixture builds
 * the flag system, the player and the mirror, connects them and steps one frame, so each test
 * starts from a running scene. Pad moves change facing and velocity at once, while positions and
 * the effect of the flag are read after stepping frames. Facing is the index of the playing
 * animation in its list: 0 down, 1 left, 2 up, 3 right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/system/FlagManager.h"
#include "game/system/SaveDataManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerBody.h"
#include "game/world/PlayerManager.h"
#include "game/world/PlayerMirror.h"

namespace {

using App::scripts::Anim2D::Anim2DBehavior;
using App::scripts::Player::PlayerBehaviour;
using App::scripts::Player::PlayerBody;
using App::scripts::Player::PlayerManager;
using engine::Vec2;
using engine::Vec3;
using world_test::Animation;

// The player as the game scene builds it: a body with a circle collider and
// the behaviour, a visual child with the animation, and a reflection in a
// mirror whose line runs through y = 4.
class PlayerTest : public world_test::WorldTest {
 protected:
  // The store members are initialised before this body runs, so the preferences service is in
  // place when the save data component is added.
  PlayerTest() {
    scene().Instantiate(
        [](engine::GameObject& o) {
          o.AddComponent<App::scripts::System::SaveDataManager>();
          o.AddComponent<App::scripts::System::FlagManager>();
        },
        "System");
    engine::GameObject& object = scene().Instantiate(
        [this](engine::GameObject& o) {
          o.setLayer("Player");
          o.transform().setPosition({1.0f, 1.0f, 0.0f});
          o.AddComponent<engine::Rigidbody2D>().setFixedRotation(true);
          o.AddComponent<engine::CircleCollider2D>(0.4f);
          engine::GameObject& visual = scene().CreateObject("Visual", &o);
          Animated(visual).SetAnim2DDataList(Directions("a"));
          visual.AddComponent<PlayerBody>();
          o.AddComponent<PlayerBehaviour>();
        },
        "Player");
    scene().Instantiate(
        [this](engine::GameObject& o) {
          engine::GameObject& reflection = scene().CreateObject("Reflection", &o);
          Anim2DBehavior& mirror = Animated(reflection);
          mirror.SetAnim2DDataList(Directions("b"));
          mirror.IsNoTimer = true;
          auto& component = o.AddComponent<PlayerMirror>();
          component.MirrorPos = {7.0f, 4.0f};
          component.Mirror = &mirror;
        },
        "Mirror");
    player = object.GetComponent<PlayerBehaviour>();
    anim = object.GetComponentInChildren<Anim2DBehavior>();
    body = object.GetComponentInChildren<PlayerBody>();
    mirror = scene().FindObject("Reflection")->GetComponent<Anim2DBehavior>();
    // The body drives two animations and the mirror reads the player's, so these links can only be
    // made once both objects exist.
    body->SetAnim2D(anim);
    body->SetMirrorAnim2D(mirror);
    scene().FindObject("Mirror")->GetComponent<PlayerMirror>()->Player = anim;
    scene().CreateObject("PlayerManager").AddComponent<PlayerManager>().SetPlayer(player);
    // One frame runs here, so a test about the first frame sees its result without stepping.
    Frames(1);
  }

  // Four walking animations (down, left, up, right) of two frames each, named prefix + direction + frame.
  static std::vector<App::scripts::Anim2D::Anim2DUserDataRef> Directions(const std::string& prefix) {
    std::vector<App::scripts::Anim2D::Anim2DUserDataRef> list;
    list.reserve(4);
    // Every entry is a new object with the same frame names, so the four directions can be told
    // apart by identity but not by the sprites they show.
    for (int i = 0; i < 4; ++i)
      list.push_back(Animation({prefix + "0", prefix + "1", prefix + "2", prefix + "3"}, true, 0.5f));
    return list;
  }
  // Which of the four animations plays.
  static int Facing(const Anim2DBehavior& a) {
    const auto& list = a.Anim2DDataList();
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Compares references, not contents, since the entries hold equal frames. The -1 below means
      // that the animation playing is not from this list.
      if (list[i] == a.CurrentData()) return static_cast<int>(i);
    }
    return -1;
  }
  Vec2 Velocity() const { return player->gameObject().GetComponent<engine::Rigidbody2D>()->velocity(); }
  engine::GameObject& Reflection() const { return mirror->gameObject(); }

  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope{*store};
  PlayerBehaviour* player = nullptr;
  PlayerBody* body = nullptr;
  Anim2DBehavior* anim = nullptr;
  Anim2DBehavior* mirror = nullptr;
};

TEST_F(PlayerTest, OnItsFirstFrameThePlayerFacesDownAtIdleSpeed) {
  EXPECT_EQ(Facing(*anim), 0);
  EXPECT_EQ(Facing(*mirror), 2);
  EXPECT_EQ(anim->Scale(), 1.0f);
  EXPECT_EQ(Velocity(), Vec2(0.0f, 0.0f));
}

struct SteeringCase {
  const char* name;
  friend void PrintTo(const SteeringCase& c, std::ostream* os) { *os << c.name; }
  Vec2 pad;
  int facing;
  // The reflection faces two places further round the list: 3 becomes 1, 0 becomes 2 and 1 becomes
  // 3.
  int mirrorFacing;
  // The pad's direction at length 5, rounded to two places: (0.1, -0.5) has length 0.51 and gives
  // (0.98, -4.90). The tolerance of 0.005 covers the rounding.
  Vec2 velocity;
};

class PlayerSteeringTest : public PlayerTest, public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(PlayerSteeringTest, FacingFollowsTheMainAxisAndSpeedIsFive) {
  const SteeringCase& c = GetParam();
  player->Move({0.0f, 1.0f});  // face up first, so every case has to turn
  player->Move(c.pad);
  EXPECT_EQ(Facing(*anim), c.facing);
  EXPECT_EQ(Facing(*mirror), c.mirrorFacing);
  EXPECT_EQ(anim->Scale(), PlayerBody::kWalkScale);
  EXPECT_EQ(mirror->Scale(), PlayerBody::kWalkScale);
  EXPECT_NEAR(Velocity().x, c.velocity.x, 0.005f);
  EXPECT_NEAR(Velocity().y, c.velocity.y, 0.005f);
}

// How far the pad is pushed does not matter in these cases: 0.01 to the right gives the full speed
// of 5. On an exact diagonal the horizontal axis wins, so (-0.5, -0.5) faces left.
INSTANTIATE_TEST_SUITE_P(
    Pad, PlayerSteeringTest,
    ::testing::Values(SteeringCase{"ExactDiagonalIsHorizontal", {0.7f, 0.7f}, 3, 1, {3.54f, 3.54f}},
                      SteeringCase{"MostlyDown", {0.1f, -0.5f}, 0, 2, {0.98f, -4.90f}},
                      SteeringCase{"Left", {-1.0f, 0.2f}, 1, 3, {-4.90f, 0.98f}},
                      SteeringCase{"DownLeftDiagonal", {-0.5f, -0.5f}, 1, 3, {-3.54f, -3.54f}},
                      SteeringCase{"SmallRight", {0.01f, 0.0f}, 3, 1, {5.0f, 0.0f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PlayerTest, AZeroVectorStopsAndKeepsTheFacingAtIdleSpeed) {
  player->Move({0.1f, -0.5f});
  player->Move({0.0f, 0.0f});
  EXPECT_EQ(Facing(*anim), 0);
  EXPECT_EQ(Facing(*mirror), 2);
  EXPECT_EQ(anim->Scale(), 1.0f);
  EXPECT_EQ(mirror->Scale(), 1.0f);
  EXPECT_EQ(Velocity(), Vec2(0.0f, 0.0f));
}

TEST_F(PlayerTest, TheBodyWalksAtTheVelocityItWasGiven) {
  player->Move({1.0f, 0.0f});
  Frames(60);
  // 60 frames are one second, so 5 units are covered from x = 1.
  EXPECT_NEAR(player->Position().x, 1.0f + 5.0f, 0.1f);
  player->Stop();
  Frames(10);
  EXPECT_NEAR(player->Position().x, 6.0f, 0.1f);
}

TEST_F(PlayerTest, TurningKeepsTheStepOfTheWalkCycle) {
  player->Move({1.0f, 0.0f});
  Frames(4);  // 0.5 s frames at scale 10 last 0.05 s: about frame 1 by now
  const int step = anim->Index();
  // At step 0 the check below would also pass if turning restarted the cycle.
  ASSERT_GT(step, 0);
  player->Move({0.0f, 1.0f});
  EXPECT_EQ(anim->Index(), step);
}

TEST_F(PlayerTest, AnEventWalkArrivesAfterAboutOneSecondExactlyOnThePoint) {
  int arrived = 0;
  const Vec3 target{5.0f, 1.0f, 0.0f};
  player->MoveEvent(target, [&] { ++arrived; });
  // 4 units at 4 units per second take 60 frames. If the callback never runs, FramesUntil gives -1
  // and the check on the count fails.
  const int frames = FramesUntil([&] { return arrived == 1; }, 200);
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_EQ(player->Position(), target);
  EXPECT_FALSE(player->isMoveEvent);
  EXPECT_EQ(Facing(*anim), 3);
  // Further frames must neither move the player off the point nor repeat the callback.
  Frames(5);
  EXPECT_EQ(player->Position(), target);
  EXPECT_EQ(arrived, 1);
}

TEST_F(PlayerTest, AnEventWalkRunsAtFourUnitsPerSecondTowardsTheTarget) {
  player->MoveEvent({1.0f, -5.0f, 0.0f}, [] {});
  // The way down is 6 units, or 1.5 s, so the player is still walking after two frames.
  Frames(2);
  EXPECT_NEAR(Velocity().x, 0.0f, 1e-4f);
  EXPECT_NEAR(Velocity().y, -4.0f, 1e-4f);
  EXPECT_EQ(Facing(*anim), 0);
}

TEST_F(PlayerTest, TriggerContactsReachTheInstalledCallback) {
  std::vector<std::string> touched;
  player->Setup([&](engine::Collider2D& other) { touched.push_back(other.gameObject().name()); });
  engine::GameObject& zone = scene().CreateObject("EventZone");
  zone.setLayer("Trigger");
  zone.transform().setPosition({3.0f, 1.0f, 0.0f});
  zone.AddComponent<engine::BoxCollider2D>(Vec2{1.0f, 1.0f}).setIsTrigger(true);
  player->Move({1.0f, 0.0f});
  // 30 frames at speed 5 carry the player 2.5 units to x = 3.5, through the zone's centre. The
  // overlap lasts many frames but must be reported once.
  Frames(30);
  EXPECT_EQ(touched, std::vector<std::string>{"EventZone"});
}

TEST_F(PlayerTest, TheReflectionMirrorsThePlayerAboutTheMirrorLine) {
  player->transform().setPosition({2.0f, 1.5f, 0.25f});
  Frames(1);
  // Only y is mirrored: 2 * 4 - 1.5 = 6.5, while x and z are copied.
  EXPECT_EQ(Reflection().transform().position(), Vec3(2.0f, 6.5f, 0.25f));
  // It shows the frame number the player's animation shows, from its own list.
  player->Move({1.0f, 0.0f});
  Frames(8);
  const int index = anim->Index();
  ASSERT_GT(index, 0);
  EXPECT_EQ(world_test::Shown(*Reflection().GetComponent<engine::SpriteRenderer>()), "b" + std::to_string(index));
}

TEST_F(PlayerTest, DelPlayerHidesThePlayerAndItsReflectionAndIgnoresThePad) {
  App::scripts::System::FlagManager::I()->SetFlag(Define::Flag::DelPlayer, true);
  Frames(2);
  EXPECT_FALSE(player->gameObject().activeSelf());
  EXPECT_FALSE(Reflection().activeSelf());
  EXPECT_TRUE(player->IsDel());

  player->Move({1.0f, 0.0f});
  EXPECT_EQ(Velocity(), Vec2(0.0f, 0.0f));
  // Showing it again does not last while the flag is on.
  player->Appear();
  Frames(1);
  EXPECT_FALSE(player->gameObject().activeSelf());
}

TEST_F(PlayerTest, DisappearAndAppearHideAndShowWithoutDeleting) {
  player->Move({1.0f, 0.0f});
  player->Disappear();
  Frames(1);
  EXPECT_FALSE(Reflection().activeSelf());
  player->Appear();
  Frames(1);
  EXPECT_TRUE(player->gameObject().activeSelf());
  EXPECT_TRUE(Reflection().activeSelf());
  // The walk from before the hiding does not resume; it takes a new pad move to start one.
  EXPECT_EQ(Velocity(), Vec2(0.0f, 0.0f));
  player->Move({0.0f, 1.0f});
  EXPECT_NEAR(Velocity().y, 5.0f, 1e-5f);
}

}  // namespace
