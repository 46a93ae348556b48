/*
 * Checks how the gimmick manager picks one gimmick near a point, by kind, reach, walls and facing,
 * and how its flag updates, bug count and door opening act on the gimmicks registered with it. The
 * tests build their gimmicks through the fixture, step a frame and then ask the manager, comparing
 * addresses, names or counts. The order of the Gimmick() calls matters, since registration order
 * settles ties and the order of updates.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "GimmickFixture.h"

namespace {

using App::scripts::Gimmick::GimmickController;
using App::scripts::Gimmick::GimmickStateData;
using Define::Flag;
using engine::Vec2;
using engine::Vec3;
using world_test::Animation;
using world_test::Shown;
using world_test::States;

// One-state data, so state 0 alone decides what a query sees: IsIcon makes a gimmick a candidate
// for GetNearIconGimmick, IsBug for GetNearBugGimmick, and with neither set GetNear can still
// return it.
auto Talkable() { return States({GimmickStateData{.IsIcon = true}}); }
auto Buggy() { return States({GimmickStateData{.IsBug = true}}); }
auto Plain() { return States({GimmickStateData{}}); }

class GimmickManagerTest : public world_test::GimmickTest {};

// Both stand 1 unit from the origin, so a later gimmick must be strictly nearer to replace an
// earlier one.
TEST_F(GimmickManagerTest, AmongEqualDistancesTheFirstRegisteredWins) {
  GimmickController& left = Gimmick("Left", {-1.0f, 0.0f}, Talkable());
  Gimmick("Right", {1.0f, 0.0f}, Talkable());
  Frames(1);
  EXPECT_EQ(manager.GetNearIconGimmick({0.0f, 0.0f, 0.0f}, 2.0f), &left);
}

struct ReachCase {
  const char* name;
  // GoogleTest finds PrintTo by argument-dependent lookup and shows the name in failures instead
  // of raw bytes. As a friend function it leaves the struct an aggregate, which the brace lists
  // below need.
  friend void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
  float distance;
  bool found;
};

class GimmickReachTest : public GimmickManagerTest, public ::testing::WithParamInterface<ReachCase> {};

// The sign is straight above the query point, so its distance is the parameter. At 2.0 it stands
// at y = 3 and is found, at 2.001 it is not: the reach is inclusive.
TEST_P(GimmickReachTest, AGimmickExactlyAtTheReachIsFound) {
  GimmickController& sign = Gimmick("Sign", {3.0f, 1.0f + GetParam().distance}, Talkable());
  Frames(1);
  EXPECT_EQ(manager.GetNearIconGimmick({3.0f, 1.0f, 0.0f}, 2.0f), GetParam().found ? &sign : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Reach, GimmickReachTest,
                         ::testing::Values(ReachCase{"Inside", 1.5f, true}, ReachCase{"ExactlyTwo", 2.0f, true},
                                           ReachCase{"JustBeyond", 2.001f, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// From z = 0 the distance is 1.5. From z = 1.5 it is the root of 2.25 + 2.25, about 2.12, past the
// reach of 2 although x and y have not changed.
TEST_F(GimmickManagerTest, DepthCountsInTheDistance) {
  GimmickController& deep = Gimmick("Deep", {1.5f, 0.0f}, Talkable());
  Frames(1);
  EXPECT_EQ(manager.GetNearIconGimmick({0.0f, 0.0f, 0.0f}, 2.0f), &deep);
  EXPECT_EQ(manager.GetNearIconGimmick({0.0f, 0.0f, 1.5f}, 2.0f), nullptr);
}

TEST_F(GimmickManagerTest, OnlyTheNearestCandidateIsExamined) {
  // The nearest buggy rock hides behind a wall; a farther one in plain view is not taken instead.
  Gimmick("Hidden", {1.0f, 0.0f}, Buggy());
  Gimmick("InView", {0.0f, 1.5f}, Buggy());
  // Spans x from 0.4 to 0.6, across the line to Hidden but clear of the line to InView, which runs
  // along x = 0. InView is buggy and within reach at 1.5, so a null result shows that the search
  // does not go on to the next candidate.
  RayWall({0.5f, 0.0f}, {0.2f, 2.0f});
  Frames(1);
  EXPECT_EQ(manager.GetNearBugGimmick({0.0f, 0.0f, 0.0f}, 2.0f), nullptr);
}

TEST_F(GimmickManagerTest, OnlyTheRayWallLayerHidesGimmicks) {
  GimmickController& rock = Gimmick("Rock", {1.0f, 0.0f}, Buggy());
  // Same place and size as the wall that hides the rock in the test above, so the layer alone
  // makes the difference.
  RayWall({0.5f, 0.0f}, {0.2f, 2.0f}, "Wall");
  RayWall({0.5f, 3.0f}, {0.2f, 2.0f});  // a RayWall off the line of sight
  Frames(1);
  EXPECT_EQ(manager.GetNearBugGimmick({0.0f, 0.0f, 0.0f}, 2.0f), &rock);
}

// The kind is checked before distances compete: Plain at 0.5 does not stop the icon query from
// reaching Talkable at 1.0, nor do both stop the bug query from reaching Buggy at 1.5. With a
// reach of 1.0 Buggy is too far and the nearer two do not stand in for it.
TEST_F(GimmickManagerTest, EachQueryFiltersItsCandidates) {
  GimmickController& plain = Gimmick("Plain", {0.5f, 0.0f}, Plain());
  GimmickController& talkable = Gimmick("Talkable", {1.0f, 0.0f}, Talkable());
  GimmickController& buggy = Gimmick("Buggy", {1.5f, 0.0f}, Buggy());
  Frames(1);
  const Vec3 at{0.0f, 0.0f, 0.0f};
  EXPECT_EQ(manager.GetNear(at, 2.0f), &plain);
  EXPECT_EQ(manager.GetNearIconGimmick(at, 2.0f), &talkable);
  EXPECT_EQ(manager.GetNearBugGimmick(at, 2.0f), &buggy);
  EXPECT_EQ(manager.GetNearBugGimmick(at, 1.0f), nullptr);
}

TEST_F(GimmickManagerTest, NoCandidateGivesNone) {
  Gimmick("Plain", {0.5f, 0.0f}, Plain());
  Frames(1);
  EXPECT_EQ(manager.GetNearIconGimmick({0.0f, 0.0f, 0.0f}, 2.0f), nullptr);
  EXPECT_EQ(manager.GetNearBugGimmick({0.0f, 0.0f, 0.0f}, 2.0f), nullptr);
}

// A door straight ahead, a sign nearer but beside the player: the player at (0.3, 0) facing `facing`.
struct FacingCase {
  const char* name;
  friend void PrintTo(const FacingCase& c, std::ostream* os) { *os << c.name; }
  Vec2 facing;
  const char* offered;
};

class GimmickFacingTest : public GimmickManagerTest, public ::testing::WithParamInterface<FacingCase> {};

// From (0.3, 0) the sign is 0.7 away and the door about 0.85. The door lies some 21 degrees off
// straight up, so "ahead" is a cone and not an exact line; it is about 69 degrees off left, which
// no longer counts, so facing left falls back to the sign.
TEST_P(GimmickFacingTest, TheNearestAheadIsTakenBeforeANearerOneBeside) {
  Gimmick("Sign", {1.0f, 0.0f}, Talkable());
  Gimmick("Door", {0.0f, 0.8f}, Talkable());
  Frames(1);
  const Vec3 at{0.3f, 0.0f, 0.0f};
  const GimmickController* offered = manager.GetNearIconGimmick(at, 2.0f, GetParam().facing);
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->gameObject().name(), GetParam().offered);
  // Without a facing the plain nearest wins, even in the case where the door was offered.
  EXPECT_EQ(manager.GetNearIconGimmick(at, 2.0f)->gameObject().name(), "Sign") << "the nearest all round";
}

INSTANTIATE_TEST_SUITE_P(Facing, GimmickFacingTest,
                         ::testing::Values(FacingCase{"UpToTheDoor", {0.0f, 1.0f}, "Door"},
                                           FacingCase{"RightToTheSign", {1.0f, 0.0f}, "Sign"},
                                           FacingCase{"DownAtNothingTakesTheNearest", {0.0f, -1.0f}, "Sign"},
                                           FacingCase{"LeftAtNothingTakesTheNearest", {-1.0f, 0.0f}, "Sign"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Facing up, FarAhead is 3 away, past the reach of 2. Facing down, HiddenAhead is in reach at
// about 1.8, but the wall sits halfway along the line to it. Unlike a hidden nearest in a query
// without facing, which gives null, a failed look ahead is followed by a second search all round.
TEST_F(GimmickManagerTest, ANearestAheadOutOfReachOrBehindAWallGivesWayToTheNearestAllRound) {
  Gimmick("Beside", {1.0f, 0.0f}, Buggy());
  Gimmick("FarAhead", {0.0f, 3.0f}, Buggy());
  Gimmick("HiddenAhead", {-1.0f, -1.5f}, Buggy());
  RayWall({-0.5f, -0.75f}, {0.2f, 0.2f});
  Frames(1);
  const Vec3 at{0.0f, 0.0f, 0.0f};
  EXPECT_EQ(manager.GetNearBugGimmick(at, 2.0f, {0.0f, 1.0f})->gameObject().name(), "Beside");
  EXPECT_EQ(manager.GetNearBugGimmick(at, 2.0f, {0.0f, -1.0f})->gameObject().name(), "Beside");
}

TEST_F(GimmickManagerTest, UpdateDataReachesEveryGimmickInRegistrationOrder) {
  // State 0 is buggy and state 1, which needs the flag Rock00_DelRock, is not. Turning the flag on
  // moves both gimmicks to state 1, so the bug count drops from 2 to 0.
  const auto repairable =
      States({GimmickStateData{.IsBug = true}, GimmickStateData{.StateFlagList = {Flag::Rock00_DelRock}}});
  // B is registered before A so that an update sorted by name would fail the log check below.
  Gimmick("B", {0.0f, 0.0f}, repairable);
  Gimmick("A", {1.0f, 0.0f}, repairable);
  Frames(1);
  EXPECT_EQ(manager.CountBug(), 2);
  manager.UpdateData(std::vector<Flag>{Flag::Rock00_DelRock});
  EXPECT_EQ(manager.CountBug(), 0);
  std::vector<std::string> lines;
  for (const std::string& line : log.Lines()) {
    // The capture may hold lines from other parts of the engine; the state changes are picked out
    // by their tag.
    if (line.find("[Gimmick][") != std::string::npos) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("[Gimmick][B][0 -> 1]"), std::string::npos);
  EXPECT_NE(lines[1].find("[Gimmick][A][0 -> 1]"), std::string::npos);
}

TEST_F(GimmickManagerTest, CountBugCountsBuggyGimmicksWhileTheyMoveOrAreErased) {
  GimmickController& moving = Gimmick("Moving", {0.0f, 0.0f}, Buggy());
  GimmickController& erased = Gimmick("Erased", {3.0f, 0.0f}, Buggy(), true);
  Gimmick("Plain", {6.0f, 0.0f}, Plain());
  Frames(1);
  // A walk and an erasure are started, and ten frames (a sixth of a second) later both gimmicks
  // must still be counted: neither action takes a gimmick out of the bug count at its start.
  moving.Move(
      {1.0f, 0.0f}, [] {}, false);
  erased.DelBugy([] {});
  Frames(10);
  EXPECT_EQ(manager.CountBug(), 2);
}

TEST_F(GimmickManagerTest, OpenDoorChangesOnlyThePictureOfClosedDoors) {
  GimmickController& closed =
      Gimmick("Closed", {0.0f, 0.0f},
              States({GimmickStateData{.View = Animation({"door"}, false), .IsCollision = true, .IsCloseDoor = true}}));
  GimmickController& rock = Gimmick(
      "Rock", {2.0f, 0.0f}, States({GimmickStateData{.View = Animation({"rock"}, false), .IsCollision = true}}));
  manager.SetOpenDoor(Animation({"open"}, false));
  Frames(1);
  // The picture is checked with no frame in between, so the swap happens within the call. Collider
  // and state index stay as they were: opening is a change of look, not of state, and the rock
  // without IsCloseDoor is left alone.
  manager.OpenDoor();
  EXPECT_EQ(Shown(DisplayOf(closed)), "open");
  EXPECT_EQ(Shown(DisplayOf(rock)), "rock");
  EXPECT_TRUE(ColliderOf(closed).enabled());
  EXPECT_EQ(closed.CurrentIndex(), 0);
}

// Checked a frame after Destroy. The list must shrink as well as the count, or later queries would
// walk over a gimmick that is gone.
TEST_F(GimmickManagerTest, ADestroyedGimmickLeavesTheRegistry) {
  GimmickController& gone = Gimmick("Gone", {0.0f, 0.0f}, Buggy());
  Gimmick("Stays", {1.0f, 0.0f}, Buggy());
  Frames(1);
  scene().Destroy(gone.gameObject());
  Frames(1);
  EXPECT_EQ(manager.GimmickList().size(), 1u);
  EXPECT_EQ(manager.CountBug(), 1);
}

}  // namespace
