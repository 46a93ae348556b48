// The first-time player's path of docs/world.md §9, replayed action by action in the game scene of the
// authored world, with the remaining-bug count the design states after every step.
#include <gtest/gtest.h>

#include <vector>

#include "WalkthroughPath.h"
#include "WorldRun.h"

namespace tinkerlight::world_content {
namespace {

using Define::Flag;

// A failed ASSERT leaves only this function, so the calling test still runs its own checks
// afterwards. The step label in the message shows where the path broke off.
void Play(WorldRun& run, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    for (const Action& action : step.actions) ASSERT_TRUE(run.Do(action)) << "step " << step.label;
    ASSERT_EQ(run.Bugs(), step.bugs) << "after step " << step.label;
  }
}

// Fifteen is the base of every count in the path: its first step repairs one bug and expects 14.
TEST(Walkthrough, ANewGameStartsWithFifteenBugs) {
  WorldRun run;
  EXPECT_EQ(run.Bugs(), 15);
  EXPECT_FALSE(run.IsOn(Flag::LeftBugOne));
}

// Play has already checked the count after each step. What remains is to check which object holds
// the last bug, and that the people stand in the states their talks and events should have
// selected.
TEST(Walkthrough, OnlyTheMirrorIsLeftAtTheEndOfThePath) {
  WorldRun run;
  Play(run, PathToTheMirror());
  EXPECT_TRUE(run.IsOn(Flag::LeftBugOne));
  EXPECT_TRUE(run.Current("Mirror00").IsBug);
  EXPECT_EQ(run.IndexOf("Mirror00"), 2) << "the letter is unread: the solo end's state";
  // Where the path's talks and events left the people.
  EXPECT_EQ(run.IndexOf("Npc00"), 3) << "VUVA by the pool";
  EXPECT_EQ(run.IndexOf("Npc04"), 2) << "JADE at home";
  EXPECT_EQ(run.IndexOf("Npc06"), 3) << "ZECT beside the steps";
  EXPECT_EQ(run.IndexOf("Npc09"), 2) << "LILY beside the king";
}

// The same typed command can turn on three different flags, depending on the world. This case has
// one bug left and the letter unanswered, so both the bad end's flag and the repair end's
// AddPlayer must stay off.
TEST(Walkthrough, TheSoloEndDeletesThePlayerAtTheLastBug) {
  WorldRun run;
  Play(run, PathToTheMirror());
  Play(run, SoloEnd());
  EXPECT_TRUE(run.IsOn(Flag::Mirror00_DelPlayer));
  EXPECT_TRUE(run.IsOn(Flag::LeftBugZero));
  EXPECT_FALSE(run.IsOn(Flag::AddPlayer));
  EXPECT_FALSE(run.IsOn(Flag::Del_Player_Bad_End));
}

// Answering the letter first puts the mirror in another state, so the same DEL {0} turns on
// DelPlayer instead of Mirror00_DelPlayer. LeftBugZero then needs the AddSelf action as well.
TEST(Walkthrough, TheRepairEndNeedsTheThreeRiddlesAndTheCharacterList) {
  WorldRun run;
  Play(run, PathToTheMirror());
  Play(run, RepairEnd());
  EXPECT_TRUE(run.IsOn(Flag::DelPlayer));
  EXPECT_TRUE(run.IsOn(Flag::AddPlayer));
  EXPECT_TRUE(run.IsOn(Flag::LeftBugZero));
  EXPECT_FALSE(run.IsOn(Flag::Mirror00_DelPlayer));
}

// After the deletion the mirror is still a bug, but no text typed at it is accepted. AddPlayer
// comes from the AddSelf action, which this test leaves out, so the last bug stays.
TEST(Walkthrough, WithTheMirrorDeletedAloneNothingTypedRepairsIt) {
  WorldRun run;
  Play(run, PathToTheMirror());
  ASSERT_TRUE(run.Do(Answer("あいしてる", "Npc07")));
  ASSERT_TRUE(run.Do(Type("DEL {0}", "Mirror00")));
  EXPECT_TRUE(run.Current("Mirror00").IsBug);
  // A refused action changes nothing, so each of the three attempts meets the same state. The
  // empty text is tried because Type refuses it even where a state's command is empty.
  for (const char* text : {"DEL {0}", "ADD {0}", ""}) EXPECT_FALSE(run.Do(Type(text, "Mirror00"))) << text;
  EXPECT_FALSE(run.IsOn(Flag::LeftBugZero));
}

// Leaving out the last step stops the path after 12a, where four bugs remain.
TEST(Walkthrough, DeletingThePlayerWhileOtherBugsRemainIsTheBadEnd) {
  WorldRun run;
  const auto& path = PathToTheMirror();
  Play(run, std::vector<Step>(path.begin(), path.end() - 1));  // up to Event01, BUGY still there
  // This is the condition the test rests on: with a single bug left, the same command would lead
  // to the solo end.
  ASSERT_GT(run.Bugs(), 1);
  ASSERT_TRUE(run.Do(Type("DEL {0}", "Mirror00")));
  EXPECT_TRUE(run.IsOn(Flag::Del_Player_Bad_End));
  EXPECT_FALSE(run.IsOn(Flag::Mirror00_DelPlayer));
  EXPECT_FALSE(run.IsOn(Flag::DelPlayer));
}

// Event01 doubles the sign if it has not been moved and sets the tree wandering if it has.
TEST(Walkthrough, Event01AddsTwoOrThreeBugsByTheSignAndTheTree) {
  // The field added is the change in the bug count, while signState and treeState are the state
  // indexes expected after the event.
  struct Case {
    const char* what;
    std::initializer_list<Flag> before;
    int added;
    int signState;
    int treeState;
  };
  // Rows that differ only in the sign add the same number of bugs, so doubling the sign does not
  // change the sum. Moving the tree beforehand does: 3 bugs are added instead of 2, and the tree
  // goes to state 2 instead of staying at 0.
  const Case cases[] = {
      {"neither touched", {Flag::Event00}, 2, 1, 0},
      {"sign moved", {Flag::Event00, Flag::Sign00_MovSign}, 2, 3, 0},
      {"tree moved", {Flag::Event00, Flag::Tree02_MovTree}, 3, 1, 2},
      {"both", {Flag::Event00, Flag::Sign00_MovSign, Flag::Tree02_MovTree}, 3, 3, 2},
  };
  for (const Case& c : cases) {
    // Each case gets its own run, destroyed at the end of the pass, since only one game scene may
    // exist at a time.
    WorldRun run(c.before);
    // Counted after the starting flags are applied, so the difference below belongs to Event01
    // alone.
    const int before = run.Bugs();
    ASSERT_TRUE(run.Do(Event("Event01")));
    EXPECT_EQ(run.Bugs() - before, c.added) << c.what;
    EXPECT_EQ(run.IndexOf("Sign00"), c.signState) << c.what;
    EXPECT_EQ(run.IndexOf("Tree02"), c.treeState) << c.what;
  }
}

// The doubled sign needs two repairs in a fixed order. MOV SIGN is refused at first because the
// current state wants another command; DEL SIGN leads to a state that is still a bug, and that one
// accepts MOV SIGN.
TEST(Walkthrough, ADoubledSignTakesDelSignThenMovSign) {
  WorldRun run({Flag::Event00, Flag::Event01});
  EXPECT_FALSE(run.Do(Type("MOV SIGN", "Sign00")));
  ASSERT_TRUE(run.Do(Type("DEL SIGN", "Sign00")));
  EXPECT_TRUE(run.Current("Sign00").IsBug);
  ASSERT_TRUE(run.Do(Type("MOV SIGN", "Sign00")));
  EXPECT_FALSE(run.Current("Sign00").IsBug);
}

TEST(Walkthrough, AContinuedGameIsOneStepBeforeEitherEnd) {
  // The load drops the end flags; the mirror is the last bug again.
  const std::vector<Flag>& path = OneStepBeforeTheEnd();
  {
    WorldRun solo(path);
    EXPECT_EQ(solo.Bugs(), 1);
    EXPECT_EQ(solo.IndexOf("Mirror00"), 2);
  }
  // One game scene at a time: the world's managers are the scene's singletons.
  WorldRun repair(path);
  ASSERT_TRUE(repair.Do(Answer("あいしてる", "Npc07")));
  EXPECT_EQ(repair.IndexOf("Mirror00"), 3);
}

// What a continued game drops after an ending: the world is one step before the end again.
void Continue(WorldRun& run) {
  // Only the flags of the endings are turned off. The answer to the letter is kept, and the last
  // test below depends on that.
  for (const Flag flag : {Flag::LeftBugZero, Flag::Mirror00_DelPlayer, Flag::AddPlayer, Flag::DelPlayer}) {
    run.scene().SetFlag(flag, false);
  }
}

// The solo end leaves the letter unanswered, so after continuing, the whole repair list can be
// played with its usual counts of 1, 1 and 0.
TEST(Walkthrough, AfterTheSoloEndTheRepairEndCanStillBeReached) {
  WorldRun run;
  Play(run, PathToTheMirror());
  Play(run, SoloEnd());
  Continue(run);
  EXPECT_EQ(run.IndexOf("Mirror00"), 2);
  Play(run, RepairEnd());
  EXPECT_TRUE(run.IsOn(Flag::DelPlayer));
  EXPECT_TRUE(run.IsOn(Flag::AddPlayer));
}

// DEL {0} is typed here without answering the letter again. The mirror is already in state 3, so
// the command turns on DelPlayer and the solo end's flag stays off.
TEST(Walkthrough, AfterTheRepairEndOnlyTheRepairEndComesAgain) {
  WorldRun run;
  Play(run, PathToTheMirror());
  Play(run, RepairEnd());
  Continue(run);
  // The riddles stay solved, so the mirror is back in the repair end's state, never the solo end's.
  EXPECT_EQ(run.IndexOf("Mirror00"), 3);
  ASSERT_TRUE(run.Do(Type("DEL {0}", "Mirror00")));
  EXPECT_TRUE(run.IsOn(Flag::DelPlayer));
  EXPECT_FALSE(run.IsOn(Flag::Mirror00_DelPlayer));
}

}  // namespace
}  // namespace tinkerlight::world_content
