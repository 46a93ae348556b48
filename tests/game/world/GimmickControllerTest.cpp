/*
 * Checks how a gimmick picks one of its states from the flags that are on, and how its moves and
 * its erase effect run over time. UpdateData selects an index through the flag lists; when the
 * index changes, it applies that state's view, collision and, if the state is marked as moved,
 * position. Moves and the erase effect run frame by frame at sixty frames a second and return to
 * the state Gimmick before they call back. The two paths share the gimmick's position, so several
 * tests check which of them wins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "GimmickFixture.h"

namespace {

using App::scripts::Gimmick::GimmickController;
using App::scripts::Gimmick::GimmickStateData;
using Define::Flag;
using engine::Vec2;
using engine::Vec3;
using ControllerState = GimmickController::State;
using world_test::Animation;
using world_test::Shown;
using world_test::States;

// The rock of the village road: buggy and blocking, then repaired, then moved by a story event.
std::vector<GimmickStateData> RockStates() {
  // Order matters: a later entry wins over an earlier one, so the state that needs the most flags
  // stands last. The first needs none and fits any set of flags. Fields left out keep their
  // defaults, which here mean no collision and no bug.
  return {
      GimmickStateData{.View = Animation({"rock"}, false), .IsCollision = true, .IsBug = true},
      GimmickStateData{.StateFlagList = {Flag::Rock00_DelRock}, .View = Animation({"blank"}, false)},
      GimmickStateData{.StateFlagList = {Flag::Rock00_DelRock, Flag::Event01},
                       .View = Animation({"a0"}, false),
                       .IsMoved = true,
                       .MovedPos = {5.0f, 6.0f}},
  };
}

struct SelectionCase {
  const char* name;
  friend void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }
  std::vector<Flag> on;
  int index;
};

class StateSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(StateSelectionTest, PrefersTheLastStateWhoseFlagsAreAllOn) {
  EXPECT_EQ(GimmickController::GetIndex(RockStates(), GetParam().on), GetParam().index);
}

// With only Event01 on, states 1 and 2 both lack Rock00_DelRock, so the choice falls back to 0.
// Extra flags such as IsStart or None do not get in the way of a match.
INSTANTIATE_TEST_SUITE_P(
    Flags, StateSelectionTest,
    ::testing::Values(SelectionCase{"NoFlags", {}, 0}, SelectionCase{"Repaired", {Flag::Rock00_DelRock}, 1},
                      SelectionCase{"RepairedAndEvent", {Flag::Rock00_DelRock, Flag::Event01, Flag::IsStart}, 2},
                      SelectionCase{"OrderOfFlagsIsIrrelevant", {Flag::Event01, Flag::None, Flag::Rock00_DelRock}, 2},
                      SelectionCase{"EventAloneMatchesOnlyTheBase", {Flag::Event01}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(StateSelection, NothingMatchingOrNoStatesSelectsZero) {
  const std::vector<GimmickStateData> guarded{GimmickStateData{.StateFlagList = {Flag::Event00}},
                                              GimmickStateData{.StateFlagList = {Flag::Event01}}};
  // Index 0 is also the answer when no state fits, so it does not prove that the flags of state 0
  // are on.
  EXPECT_EQ(GimmickController::GetIndex(guarded, std::vector<Flag>{Flag::IsStart}), 0);
  EXPECT_EQ(GimmickController::GetIndex({}, std::vector<Flag>{Flag::IsStart}), 0);
}

class GimmickControllerTest : public world_test::GimmickTest {
 protected:
  // The rock starts at (1, 2), from which the positions expected below are derived, and one frame
  // has run before a test body begins.
  GimmickControllerTest() : rock(Gimmick("Rock00", {1.0f, 2.0f}, States(RockStates()), true)) { Frames(1); }

  Vec3 Position() const { return rock.Position(); }

  GimmickController& rock;
};

TEST_F(GimmickControllerTest, ALoadedGimmickShowsStateZeroUntilTheFlagsChange) {
  EXPECT_EQ(Shown(DisplayOf(rock)), "rock");
  EXPECT_TRUE(ColliderOf(rock).enabled());
  EXPECT_EQ(rock.CurrentIndex(), 0);
  EXPECT_TRUE(rock.IsBug());
  EXPECT_EQ(manager.GimmickList(), std::vector<GimmickController*>{&rock});

  // A gimmick whose base state does not block starts with its collider off.
  GimmickController& door =
      Gimmick("Door", {0.0f, 0.0f}, States({GimmickStateData{.View = Animation({"door"}, false)}}));
  EXPECT_FALSE(ColliderOf(door).enabled());
  EXPECT_EQ(Shown(DisplayOf(door)), "door");
}

TEST_F(GimmickControllerTest, ANewSelectionShowsItsViewSetsCollisionAndLogsOnce) {
  const std::vector<Flag> repaired{Flag::None, Flag::Rock00_DelRock};
  rock.UpdateData(repaired);
  EXPECT_EQ(rock.CurrentIndex(), 1);
  EXPECT_EQ(Shown(DisplayOf(rock)), "blank");
  EXPECT_FALSE(ColliderOf(rock).enabled());
  EXPECT_FALSE(ColliderOf(rock).isSimulated());
  EXPECT_FALSE(rock.IsBug());
  EXPECT_EQ(log.Count("[Gimmick][Rock00][0 -> 1]"), 1u);
  // State 1 is not marked as moved, so the rock stays where it was.
  EXPECT_EQ(Position(), Vec3(1.0f, 2.0f, 0.0f));

  rock.UpdateData(repaired);
  // The shorter text matches a change between any two indices, so the repeated update has logged
  // nothing at all.
  EXPECT_EQ(log.Count("[Gimmick]["), 1u);
}

TEST_F(GimmickControllerTest, AnUnchangedSelectionKeepsWhereAMoveLeftTheGimmick) {
  // The move takes the rock from (1, 2) to (3, 2) at once. No flags select state 0 again, and an
  // unchanged index must not put the rock back.
  rock.Move(
      {2.0f, 0.0f}, [] {}, true);
  rock.UpdateData(std::vector<Flag>{});
  EXPECT_EQ(Position(), Vec3(3.0f, 2.0f, 0.0f));
}

TEST_F(GimmickControllerTest, AMovedStatePlacesTheGimmickAtOnceWhileAMoveRunsOnFromItsStart) {
  rock.Move(
      {0.0f, 4.0f}, [] {}, false);
  Frames(30);
  rock.UpdateData(std::vector<Flag>{Flag::Rock00_DelRock, Flag::Event01});
  EXPECT_EQ(Position(), Vec3(5.0f, 6.0f, 0.0f));
  EXPECT_EQ(log.Count("[Gimmick][Rock00][0 -> 2]"), 1u);
  // The running move computes from its own start and elapsed time, not from the present position,
  // so its next frame overwrites the placement: x is 1 again and y is 2 + 4 * 31 / 60, about 4.07.
  Frames(1);
  EXPECT_NEAR(Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(Position().y, 2.0f + 4.0f * 31.0f / 60.0f, 1e-3f);
}

TEST_F(GimmickControllerTest, AMoveSlidesTheGimmickOverOneSecondAndThenReports) {
  std::vector<ControllerState> atEnd;
  rock.Move(
      {3.0f, -1.5f}, [&] { atEnd.push_back(rock.CurrentState()); }, false);
  EXPECT_EQ(rock.CurrentState(), ControllerState::Move);
  Frames(30);
  EXPECT_NEAR(Position().x, 1.0f + 1.5f, 1e-3f);
  EXPECT_NEAR(Position().y, 2.0f - 0.75f, 1e-3f);
  // After 59 frames the move is still one short of its second. The two frames that follow leave
  // room for rounding in the summed time.
  Frames(29);
  EXPECT_TRUE(atEnd.empty());
  Frames(2);
  EXPECT_EQ(atEnd, std::vector<ControllerState>{ControllerState::Gimmick});
  EXPECT_EQ(Position(), Vec3(4.0f, 0.5f, 0.0f));
}

TEST_F(GimmickControllerTest, AOneFrameMoveReportsWithinTheCallThatStartsIt) {
  int calls = 0;
  rock.Move(
      {-1.0f, 0.0f}, [&] { ++calls; }, true);
  // The callback has run before Move returns, so a caller must have everything it uses ready
  // beforehand.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Position(), Vec3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(rock.CurrentState(), ControllerState::Gimmick);
}

TEST_F(GimmickControllerTest, TwoConsecutiveMovesEachTakeOneSecond) {
  int ends = 0;
  rock.Move(
      {1.0f, 0.0f},
      [&] {
        // The second move starts inside the first one's callback and counts from where that one
        // ended: x goes from 1 to 2 to 3.
        ++ends;
        rock.Move(
            {1.0f, 0.0f}, [&] { ++ends; }, false);
      },
      false);
  const int first = FramesUntil([&] { return ends == 1; }, 200);
  const int second = FramesUntil([&] { return ends == 2; }, 200);
  EXPECT_NEAR(first, 60, 1);
  EXPECT_NEAR(second, 60, 1);
  EXPECT_EQ(Position(), Vec3(3.0f, 2.0f, 0.0f));
  EXPECT_EQ(rock.CurrentState(), ControllerState::Gimmick);
}

TEST_F(GimmickControllerTest, TheEraseEffectJittersAndGrowsTheMaskForThreeSeconds) {
  engine::SpriteMask& mask = MaskOf(rock);
  // The effect changes only the y scale, from 0 to 2. The unusual x scale of 1.5 would reveal it
  // if x were touched too.
  mask.transform().setLocalScale({1.5f, 0.0f});
  int ends = 0;
  rock.DelBugy([&] { ++ends; });
  EXPECT_EQ(rock.CurrentState(), ControllerState::DelBugy);
  // Covers half of the effect's 180 frames, when the mask should have reached half its height.
  // ASSERT ends the test at the first bad frame instead of repeating the failure up to ninety
  // times.
  for (int frame = 1; frame <= 90; ++frame) {
    Frames(1);
    const Vec3 at = Position();
    ASSERT_LE(std::fabs(at.x - 1.0f), 0.1f + 1e-6f) << "frame " << frame;
    ASSERT_LE(std::fabs(at.y - 2.0f), 0.1f + 1e-6f) << "frame " << frame;
  }
  EXPECT_NEAR(mask.transform().localScale().y, 1.0f, 0.01f);
  EXPECT_EQ(mask.transform().localScale().x, 1.5f);
  // The erase effect alone does not clear the bug; that follows from the selected state, which is
  // still 0.
  EXPECT_TRUE(rock.IsBug());
  const int rest = FramesUntil([&] { return ends == 1; }, 200);
  EXPECT_NEAR(rest, 90, 1);
  EXPECT_EQ(rock.CurrentState(), ControllerState::Gimmick);
  EXPECT_EQ(mask.transform().localScale().y, 2.0f);
  const Vec3 last = Position();
  // The last jitter is not undone: the rock rests slightly off (1, 2) and stays there.
  EXPECT_NE(last, Vec3(1.0f, 2.0f, 0.0f));
  Frames(5);
  EXPECT_EQ(Position(), last);
  EXPECT_EQ(ends, 1);
}

TEST_F(GimmickControllerTest, ChangeSpriteShowsAnotherAnimationWithoutChangingTheState) {
  rock.ChangeSprite(Animation({"open"}, false));
  EXPECT_EQ(Shown(DisplayOf(rock)), "open");
  EXPECT_EQ(rock.CurrentIndex(), 0);
  // The collider still follows state 0, although the picture is no longer that of state 0.
  EXPECT_TRUE(ColliderOf(rock).enabled());
}

TEST_F(GimmickControllerTest, AGimmickWithoutDataSaysSoAtCreation) {
  GimmickController& bare = Gimmick("Bare", {0.0f, 0.0f}, nullptr);
  EXPECT_TRUE(log.Contains("SetupBehaviour"));
  EXPECT_TRUE(log.Contains("not find GimmickUserData."));
  bare.UpdateData(std::vector<Flag>{Flag::Rock00_DelRock});
  EXPECT_EQ(bare.CurrentIndex(), 0);
  // Without data the index stays 0, but there is no state behind it, so asking for the current one
  // throws.
  EXPECT_THROW(bare.CurrentData(), std::logic_error);
}

}  // namespace
