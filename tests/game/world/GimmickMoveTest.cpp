/*
 * Checks the component that walks an actor to a target, places it at once and switches its child's
 * animation. The fixture builds one actor with an animated child, and the tests start a walk with
 * MoveEvent, step frames of 1/60 s and look at position, state and callback count. A walk goes
 * from MoveEvent back to None and then runs its callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/world/GimmickMove.h"

namespace {

using App::scripts::Gimmick::GimmickMove;
using State = GimmickMove::State;
using engine::Vec2;
using engine::Vec3;
using world_test::Animation;

class GimmickMoveTest : public world_test::WorldTest {
 protected:
  // The actor starts at z = 3 so that the tests can tell that a walk puts it at z = 0. The
  // animated child is made before the mover is added.
  GimmickMoveTest()
      : actor(scene().Instantiate(
            [this](engine::GameObject& object) {
              object.transform().setPosition({0.0f, 0.0f, 3.0f});
              Animated(scene().CreateObject("Visual", &object));
              object.AddComponent<GimmickMove>();
            },
            "Actor")),
        mover(*actor.GetComponent<GimmickMove>()) {}

  Vec3 Position() const { return actor.transform().position(); }

  // Declared before mover, whose initializer reads it; members are initialized in declaration
  // order.
  engine::GameObject& actor;
  GimmickMove& mover;
};

struct TimingCase {
  const char* name;
  friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
  float speed;
  Vec2 target;
  float seconds;
};

class GimmickMoveTimingTest : public GimmickMoveTest, public ::testing::WithParamInterface<TimingCase> {};

// The expected time is distance x 0.5 / speed: 4 units at speed 1 take 2 s (120 frames), 5 units
// at speed 2 take 1.25 s (75 frames). The walk must still run one frame before that and be over
// one frame after it, which leaves room for rounding in the summed frame times. The final position
// is compared exactly, so the last step has to land on the target.
TEST_P(GimmickMoveTimingTest, ArrivesExactlyOnTheTargetWhenTheTimeIsUp) {
  const TimingCase& c = GetParam();
  mover.SetSpeed(c.speed);
  int calls = 0;
  mover.MoveEvent(c.target, [&] { ++calls; });
  const int expectedFrames = static_cast<int>(std::lround(c.seconds * 60.0f));
  Frames(expectedFrames - 1);
  EXPECT_EQ(mover.CurrentState(), State::MoveEvent);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(mover.CurrentState(), State::None);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Position(), Vec3(c.target, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Walks, GimmickMoveTimingTest,
                         ::testing::Values(TimingCase{"FourUnitsAtSpeed1", 1.0f, {4.0f, 0.0f}, 2.0f},
                                           TimingCase{"FourUnitsAtSpeed5", 5.0f, {0.0f, -4.0f}, 0.4f},
                                           TimingCase{"DiagonalFiveUnitsAtSpeed2", 2.0f, {3.0f, 4.0f}, 1.25f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GimmickMoveTest, MovesInAStraightLineAtAnEvenPace) {
  mover.MoveEvent({4.0f, 2.0f}, [] {});
  Frames(60);
  const Vec3 at = Position();
  EXPECT_NEAR(at.x, 2.0f * at.y, 1e-4f);
  // The walk is sqrt(20), about 4.47 units, and lasts about 2.24 s or 134 frames, so after 60
  // frames x is near 1.79. One frame moves x by about 0.03, so the tolerance of 0.02 catches a
  // pace that is a whole frame off.
  EXPECT_NEAR(at.x, 4.0f * 60.0f / (std::sqrt(20.0f) * 0.5f * 60.0f), 0.02f);
  EXPECT_EQ(at.z, 0.0f);
}

// The state must be None before the callback runs, and nothing may reset it afterwards, or the
// walk started inside the callback would be lost. At speed 5 each one-unit walk takes 0.1 s, so
// both fit well within the 30 frames.
TEST_F(GimmickMoveTest, TheCallbackRunsAfterTheMoverIsIdleAndMayStartTheNextWalk) {
  std::vector<State> seen;
  mover.SetSpeed(5.0f);
  mover.MoveEvent({1.0f, 0.0f}, [&] {
    seen.push_back(mover.CurrentState());
    mover.MoveEvent({1.0f, 1.0f}, [&] { seen.push_back(mover.CurrentState()); });
  });
  Frames(30);
  EXPECT_EQ(seen, (std::vector<State>{State::None, State::None}));
  EXPECT_EQ(Position(), Vec3(1.0f, 1.0f, 0.0f));
}

// The target is where the actor already stands, so the walk time is 0; the callback must still
// run, and just once.
TEST_F(GimmickMoveTest, AZeroLengthWalkEndsOnItsFirstFrame) {
  int calls = 0;
  mover.MoveEvent({0.0f, 0.0f}, [&] { ++calls; });
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(mover.CurrentState(), State::None);
}

TEST_F(GimmickMoveTest, AnotherMoveEventRestartsFromWhereTheActorIs) {
  int first = 0;
  mover.MoveEvent({4.0f, 0.0f}, [&] { ++first; });
  Frames(30);
  const Vec2 from = Position().xy();
  mover.MoveEvent(from + Vec2(0.0f, 1.0f), [] {});
  // One unit now takes 0.5 s from the new start, whatever the old walk had left.
  Frames(31);
  EXPECT_EQ(mover.CurrentState(), State::None);
  EXPECT_EQ(Position().xy(), from + Vec2(0.0f, 1.0f));
  // The replaced walk's callback is dropped, not run early or late.
  EXPECT_EQ(first, 0);
}

TEST_F(GimmickMoveTest, ForceSetEventPlacesWithoutChangingTheState) {
  mover.ForceSetEvent({2.0f, 3.0f, 1.0f});
  EXPECT_EQ(Position(), Vec3(2.0f, 3.0f, 1.0f));
  EXPECT_EQ(mover.CurrentState(), State::None);
  // With no walk event running, Move has no effect on the position. The placed z of 1 also stays,
  // unlike a walk, which ends at z = 0.
  mover.Move({9.0f, 9.0f});
  Frames(10);
  EXPECT_EQ(Position(), Vec3(2.0f, 3.0f, 1.0f));
}

TEST_F(GimmickMoveTest, SetAnim2DPlaysTheChildsAnimationAtTheGivenSpeed) {
  auto* anim = actor.GetComponentInChildren<App::scripts::Anim2D::Anim2DBehavior>();
  ASSERT_NE(anim, nullptr);
  anim->SetAnim2DDataList({Animation({"a0"}, false), Animation({"b0"}, false)});
  // Index 1 picks the second animation of the child's list; 0.5 becomes its playing speed.
  mover.SetAnim2D(1, 0.5f);
  EXPECT_EQ(anim->Scale(), 0.5f);
  Frames(1);
  EXPECT_EQ(world_test::Shown(*anim->gameObject().GetComponent<engine::SpriteRenderer>()), "b0");
}

TEST_F(GimmickMoveTest, AnActorKeepsItsOwnLookUntilAnEventTurnsItWithItsWalks) {
  auto* anim = actor.GetComponentInChildren<App::scripts::Anim2D::Anim2DBehavior>();
  ASSERT_NE(anim, nullptr);
  // Its own look "rock"; its walks down, right, left and up.
  anim->SetAnim2DDataList({Animation({"rock"}, true)});
  mover.SetActorList(
      {Animation({"a0"}, true), Animation({"a1"}, true), Animation({"a2"}, true), Animation({"a3"}, true)});
  Frames(1);
  const auto& display = *anim->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(world_test::Shown(display), "rock") << "the walks wait for the event";
  // The child's own list has a single entry, so index 3 can only come from the actor list: from
  // this call on, SetAnim2D counts in the walks.
  mover.SetAnim2D(3, 1.0f);
  Frames(1);
  EXPECT_EQ(world_test::Shown(display), "a3");
  mover.SetAnim2D(1, 1.0f);
  Frames(1);
  EXPECT_EQ(world_test::Shown(display), "a1");
}

}  // namespace
