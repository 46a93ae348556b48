/*
 * Walks a villager through lists of steps and checks its place, facing and state on the way. The
 * fixture builds the villager with the components the walker works with; Walk hands a list to
 * Setup and starts it with Play. A step is a jump to a place or a walk by an offset, followed by a
 * pause, and the walker goes through Move and Wait until it ends in None. Durations are measured
 * in frames, give or take one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ending/scenes/EndingMover00.h"
#include "game/world/GimmickMove.h"

namespace {

using App::scripts::Gimmick::GimmickMove;
using App::scripts::Mover::EndingMover00;
using Step = EndingMover00::MoveParam;
using State = EndingMover00::State;
using engine::Vec2;
using engine::Vec3;

// A villager with its walks (down, right, left, up) and a walker over it.
class EndingMover00Test : public world_test::WorldTest {
 protected:
  EndingMover00Test()
      : walks{world_test::Animation({"a0"}, true), world_test::Animation({"a1"}, true),
              world_test::Animation({"a2"}, true), world_test::Animation({"a3"}, true)},
        villager(scene().Instantiate(
            [this](engine::GameObject& object) {
              object.transform().setPosition({1.0f, 1.0f, 0.0f});
              Animated(object);
              object.AddComponent<GimmickMove>().SetActorList(walks);
              object.AddComponent<EndingMover00>();
            },
            "Villager")),
        walker(*villager.GetComponent<EndingMover00>()) {}

  void Walk(std::vector<Step> steps) {
    walker.Setup(*villager.GetComponent<GimmickMove>(), std::move(steps));
    walker.Play();
  }
  Vec2 Position() const { return villager.transform().position().xy(); }
  // Which of the walks the villager shows (-1: none of them).
  int Facing() const {
    // The index comes from comparing with the fixture's own list, so the four animations have to
    // be distinct.
    const auto& shown = villager.GetComponent<App::scripts::Anim2D::Anim2DBehavior>()->CurrentData();
    for (std::size_t i = 0; i < walks.size(); ++i) {
      if (walks[i] == shown) return static_cast<int>(i);
    }
    return -1;
  }
  static Step Jump(Vec2 to, float pause = 0.0f) {
    Step step;
    // Here MovePos is the place itself; WalkBy leaves IsLocal at its default and gives MovePos as
    // an offset.
    step.IsLocal = false;
    step.MovePos = to;
    step.Time = pause;
    return step;
  }
  static Step WalkBy(Vec2 by, int facing, float pause = 0.0f, float speed = 1.0f) {
    Step step;
    step.MovePos = by;
    step.AnimIndex = facing;
    step.Time = pause;
    step.Speed = speed;
    return step;
  }

  std::vector<App::scripts::Anim2D::Anim2DUserDataRef> walks;
  engine::GameObject& villager;
  EndingMover00& walker;
};

TEST_F(EndingMover00Test, AStepListOfOneJumpPlacesTheWalkerThenTurnsItDownAfterOneFrame) {
  Frames(1);
  Walk({Jump({5.0f, -3.0f})});
  EXPECT_EQ(Position(), Vec2(5.0f, -3.0f)) << "placed at once";
  // Even a pause of zero goes through Wait, which is why the end comes one frame later.
  EXPECT_EQ(walker.CurrentState(), State::Wait);
  EXPECT_NE(Facing(), 0) << "nothing turned it yet";
  Frames(1);
  EXPECT_EQ(walker.CurrentState(), State::None);
  EXPECT_EQ(Facing(), 0) << "faces down at the end";
  EXPECT_EQ(villager.transform().position().z, 0.0f);
}

TEST_F(EndingMover00Test, AWalkByNothingTakesNoTimeAndGoesStraightToItsPause) {
  Frames(1);
  Walk({WalkBy({0.0f, 0.0f}, 3, 0.5f)});
  EXPECT_EQ(walker.CurrentState(), State::Move);
  Frames(1);
  EXPECT_EQ(walker.CurrentState(), State::Wait) << "arrived in its first frame";
  EXPECT_EQ(Facing(), 3);
  // Half a second is 30 frames; the tolerance allows for rounding in the summed frame times.
  EXPECT_NEAR(FramesUntil([this] { return walker.CurrentState() == State::None; }, 120), 30, 1)
      << "then the half-second pause";
}

TEST_F(EndingMover00Test, StepsRunInOrderWalkingByOffsetsFacingTheirWayAtTheirSpeed) {
  Frames(1);
  // Speed multiplies a base of 2 units a second: 4 units at speed 1 take 2 s or 120 frames, and 3
  // units at speed 3 take 0.5 s or 30 frames. The jump has no pause, so the first walk is under
  // way one frame later.
  Walk({Jump({0.0f, 0.0f}), WalkBy({-4.0f, 0.0f}, 2, 0.25f), WalkBy({0.0f, 3.0f}, 3, 0.0f, 3.0f)});
  Frames(1);
  EXPECT_EQ(walker.Index(), 1);
  EXPECT_EQ(walker.CurrentState(), State::Move);
  EXPECT_EQ(Facing(), 2) << "left on the first walk";
  // 4 units at 2 units a second.
  const int walk = FramesUntil([this] { return walker.CurrentState() == State::Wait; }, 300);
  EXPECT_NEAR(walk, 120, 1);
  EXPECT_EQ(Position(), Vec2(-4.0f, 0.0f));
  const int pause = FramesUntil([this] { return walker.CurrentState() == State::Move; }, 300);
  EXPECT_NEAR(pause, 15, 1);
  EXPECT_EQ(walker.Index(), 2);
  EXPECT_EQ(Facing(), 3);
  // 3 units at 6 units a second; with no pause it ends in the frame it arrives.
  EXPECT_NEAR(FramesUntil([this] { return walker.CurrentState() == State::None; }, 300), 30, 1);
  EXPECT_EQ(Position(), Vec2(-4.0f, 3.0f));
  EXPECT_EQ(Facing(), 0);
}

TEST_F(EndingMover00Test, AFinishedWalkerCanBePlayedAgainFromItsFirstStep) {
  Frames(1);
  Walk({Jump({2.0f, 2.0f}), WalkBy({1.0f, 0.0f}, 1)});
  ASSERT_GT(FramesUntil([this] { return walker.CurrentState() == State::None; }, 300), 0);
  EXPECT_EQ(Position(), Vec2(3.0f, 2.0f));
  walker.Play();
  // The first step is a jump to a fixed place, so the replay starts there and not at 3, 2, where
  // the last run ended.
  EXPECT_EQ(Position(), Vec2(2.0f, 2.0f)) << "back to the first step's place";
  EXPECT_EQ(walker.Index(), 0);
}

TEST_F(EndingMover00Test, PlacingAtTheStartJumpsOnlyWhereTheFirstStepIsAJump) {
  Frames(1);
  walker.Setup(*villager.GetComponent<GimmickMove>(), {WalkBy({3.0f, 0.0f}, 1)});
  walker.PlaceAtStart();
  EXPECT_EQ(Position(), Vec2(1.0f, 1.0f)) << "a walk starts where the villager stands";
  // A second Setup replaces the first list, and PlaceAtStart then goes by the new first step.
  walker.Setup(*villager.GetComponent<GimmickMove>(), {Jump({7.0f, 7.0f}), WalkBy({3.0f, 0.0f}, 1)});
  walker.PlaceAtStart();
  EXPECT_EQ(Position(), Vec2(7.0f, 7.0f));
  EXPECT_EQ(walker.CurrentState(), State::None) << "nothing walks yet";
}

TEST_F(EndingMover00Test, PlayingWithoutStepsIsAProgrammingError) {
  Frames(1);
  // Setup accepts an empty list; it is Play that throws.
  walker.Setup(*villager.GetComponent<GimmickMove>(), {});
  EXPECT_THROW(walker.Play(), std::logic_error);
}

}  // namespace
