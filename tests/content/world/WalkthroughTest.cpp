// The first-time player's path of docs/world.md §9, replayed action by action on the authored states,
// with the remaining-bug count the design states after every step.
#include <gtest/gtest.h>

#include <vector>

#include "WorldContent.h"
#include "WorldRun.h"

namespace tinkerlight::world_content {
namespace {

using Define::Flag;

struct Step {
  std::string_view label;
  std::vector<Action> actions;
  int bugs;
};

Action Talk(std::string_view object) { return {Act::Talk, object, {}}; }
Action Type(std::string_view command, std::string_view object) { return {Act::Type, object, command}; }
Action Answer(std::string_view answer, std::string_view object) { return {Act::Answer, object, answer}; }
Action Event(std::string_view flag) { return {Act::Event, {}, flag}; }

// Steps 1 to 12b of the design's walkthrough table.
const std::vector<Step>& PathToTheMirror() {
  static const std::vector<Step> steps = {
      {"1", {Talk("Rock00"), Type("DEL ROCK", "Rock00")}, 14},
      {"2", {Type("ADD TALK", "Npc00"), Talk("Npc00")}, 13},
      {"3", {Type("ADD TALK", "Npc02"), Talk("Npc02"), Talk("Npc03")}, 12},
      {"4", {Talk("Npc05"), Type("ADD DOOR", "Door00"), Talk("Door00")}, 11},
      {"5", {Type("CHG ROAD", "Road00"), Event("Event02")}, 10},
      {"6a", {Event("Event00")}, 15},
      {"6b", {Talk("Npc04"), Type("CHG SIGN", "Chair00"), Talk("Npc04")}, 14},
      {"7", {Type("CHG ROAD", "Road01"), Type("MOV TREE", "Tree02"), Type("DEL ROCK", "Rock01")}, 11},
      {"8", {Type("CHG ROAD", "Road02"), Type("ADD TALK", "Npc06"), Type("ADD STEP", "Step00"), Talk("Npc06")}, 8},
      {"9", {Talk("Door03"), Event("Event03"), Talk("Npc08"), Talk("Door05"), Type("ADD DOOR", "Door01")}, 7},
      {"10",
       {Talk("Door04"), Talk("Book00"), Type("MOV DOOR", "Door02"), Type("MOV SIGN", "Sign00"), Talk("Door02"),
        Talk("Book01"), Answer("3142", "Door01"), Talk("Door01"), Talk("Npc09"), Answer("LILY", "Npc08")},
       5},
      {"11",
       {Type("CHG SIGN", "Chair01"), Talk("Chair01"), Type("STP TREE", "Tree00"), Type("STP TREE", "Tree01"),
        Type("ADD ROAD", "Road03")},
       1},
      {"12a", {Event("Event01")}, 4},
      {"12b", {Type("DEL BUGY", "Npc01"), Type("STP TREE", "Tree02"), Type("DEL ROCK", "Rock02")}, 1},
  };
  return steps;
}

void Play(WorldRun& run, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    for (const Action& action : step.actions) ASSERT_TRUE(run.Do(action)) << "step " << step.label;
    ASSERT_EQ(run.Bugs(), step.bugs) << "after step " << step.label;
  }
}

TEST(Walkthrough, ANewGameStartsWithFifteenBugs) {
  const WorldRun run(Gimmicks());
  EXPECT_EQ(run.Bugs(), 15);
  EXPECT_FALSE(run.IsOn(Flag::LeftBugOne));
}

TEST(Walkthrough, OnlyTheMirrorIsLeftAtTheEndOfThePath) {
  WorldRun run(Gimmicks());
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

TEST(Walkthrough, TheSoloEndDeletesThePlayerAtTheLastBug) {
  WorldRun run(Gimmicks());
  Play(run, PathToTheMirror());
  Play(run, {{"13 solo", {Type("DEL {0}", "Mirror00")}, 0}});
  EXPECT_TRUE(run.IsOn(Flag::Mirror00_DelPlayer));
  EXPECT_TRUE(run.IsOn(Flag::LeftBugZero));
  EXPECT_FALSE(run.IsOn(Flag::AddPlayer));
  EXPECT_FALSE(run.IsOn(Flag::Del_Player_Bad_End));
}

TEST(Walkthrough, TheRepairEndNeedsTheThreeRiddlesAndTheCharacterList) {
  WorldRun run(Gimmicks());
  Play(run, PathToTheMirror());
  Play(run, {{"13 repair: the letter", {Answer("あいしてる", "Npc07")}, 1},
             {"13 repair: DEL {0}", {Type("DEL {0}", "Mirror00")}, 1},
             {"13 repair: ADD {0}", {{Act::AddSelf, {}, {}}}, 0}});
  EXPECT_TRUE(run.IsOn(Flag::DelPlayer));
  EXPECT_TRUE(run.IsOn(Flag::AddPlayer));
  EXPECT_TRUE(run.IsOn(Flag::LeftBugZero));
  EXPECT_FALSE(run.IsOn(Flag::Mirror00_DelPlayer));
}

TEST(Walkthrough, WithTheMirrorDeletedAloneNothingTypedRepairsIt) {
  WorldRun run(Gimmicks());
  Play(run, PathToTheMirror());
  ASSERT_TRUE(run.Do(Answer("あいしてる", "Npc07")));
  ASSERT_TRUE(run.Do(Type("DEL {0}", "Mirror00")));
  EXPECT_TRUE(run.Current("Mirror00").IsBug);
  for (const char* text : {"DEL {0}", "ADD {0}", ""}) EXPECT_FALSE(run.Do(Type(text, "Mirror00"))) << text;
  EXPECT_FALSE(run.IsOn(Flag::LeftBugZero));
}

TEST(Walkthrough, DeletingThePlayerWhileOtherBugsRemainIsTheBadEnd) {
  WorldRun run(Gimmicks());
  const auto& path = PathToTheMirror();
  Play(run, std::vector<Step>(path.begin(), path.end() - 1));  // up to Event01, BUGY still there
  ASSERT_GT(run.Bugs(), 1);
  ASSERT_TRUE(run.Do(Type("DEL {0}", "Mirror00")));
  EXPECT_TRUE(run.IsOn(Flag::Del_Player_Bad_End));
  EXPECT_FALSE(run.IsOn(Flag::Mirror00_DelPlayer));
  EXPECT_FALSE(run.IsOn(Flag::DelPlayer));
}

// Event01 doubles the sign if it has not been moved and sets the tree wandering if it has.
TEST(Walkthrough, Event01AddsTwoOrThreeBugsByTheSignAndTheTree) {
  struct Case {
    const char* what;
    std::initializer_list<Flag> before;
    int added;
    int signState;
    int treeState;
  };
  const Case cases[] = {
      {"neither touched", {Flag::Event00}, 2, 1, 0},
      {"sign moved", {Flag::Event00, Flag::Sign00_MovSign}, 2, 3, 0},
      {"tree moved", {Flag::Event00, Flag::Tree02_MovTree}, 3, 1, 2},
      {"both", {Flag::Event00, Flag::Sign00_MovSign, Flag::Tree02_MovTree}, 3, 3, 2},
  };
  for (const Case& c : cases) {
    WorldRun run(Gimmicks(), c.before);
    const int before = run.Bugs();
    ASSERT_TRUE(run.Do(Event("Event01")));
    EXPECT_EQ(run.Bugs() - before, c.added) << c.what;
    EXPECT_EQ(run.IndexOf("Sign00"), c.signState) << c.what;
    EXPECT_EQ(run.IndexOf("Tree02"), c.treeState) << c.what;
  }
}

TEST(Walkthrough, ADoubledSignTakesDelSignThenMovSign) {
  WorldRun run(Gimmicks(), {Flag::Event00, Flag::Event01});
  EXPECT_FALSE(run.Do(Type("MOV SIGN", "Sign00")));
  ASSERT_TRUE(run.Do(Type("DEL SIGN", "Sign00")));
  EXPECT_TRUE(run.Current("Sign00").IsBug);
  ASSERT_TRUE(run.Do(Type("MOV SIGN", "Sign00")));
  EXPECT_FALSE(run.Current("Sign00").IsBug);
}

TEST(Walkthrough, AContinuedGameIsOneStepBeforeEitherEnd) {
  // The load drops the end flags; the mirror is the last bug again.
  const std::initializer_list<Flag> path = {Flag::Event00,
                                            Flag::Event01,
                                            Flag::Npc00_Girl_AddTalk,
                                            Flag::Npc01__Bugy_DelBugy,
                                            Flag::Npc02_Mother_AddTalk,
                                            Flag::Npc06_Gard_AddTalk,
                                            Flag::Chair00_ChgSign,
                                            Flag::Chair01_ChgSign,
                                            Flag::Door00_AddDoor,
                                            Flag::Door01_AddDoor,
                                            Flag::Door02_MovDoor,
                                            Flag::Road00_ChgRoad,
                                            Flag::Road01_ChgRoad,
                                            Flag::Road02_ChgRoad,
                                            Flag::Road03_AddRoad,
                                            Flag::Rock00_DelRock,
                                            Flag::Rock01_DelRock,
                                            Flag::Rock02_DelRock,
                                            Flag::Sign00_MovSign,
                                            Flag::Step00_AddStep,
                                            Flag::Tree00_StpTree,
                                            Flag::Tree01_StpTree,
                                            Flag::Tree02_MovTree,
                                            Flag::Tree02_StpTree,
                                            Flag::Nazo_KingNumLock,
                                            Flag::Nazo_TellQueenName};
  const WorldRun solo(Gimmicks(), path);
  EXPECT_EQ(solo.Bugs(), 1);
  EXPECT_EQ(solo.IndexOf("Mirror00"), 2);
  WorldRun repair(Gimmicks(), path);
  ASSERT_TRUE(repair.Do(Answer("あいしてる", "Npc07")));
  EXPECT_EQ(repair.IndexOf("Mirror00"), 3);
}

}  // namespace
}  // namespace tinkerlight::world_content
