/*
 * Holds the walkthrough as tables that a test plays in order, comparing the bug count after each
 * step. The path to the mirror comes first and either ending continues from its final state, while
 * the flag list starts a run at that same point without replaying it. Each table is built on its
 * first call and shared by reference afterwards.
 */
#include "WalkthroughPath.h"

namespace tinkerlight::world_content {

// Order matters, as later steps build on earlier ones. Each Type here repairs one bug, while
// Event00 raises the count from 10 to 15 and Event01 from 1 to 4. Event01 adds three because the
// tree was moved in step 7; with the tree untouched it would add two. Step 12b must stay last,
// since the bad end test drops the final step to keep other bugs alive.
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

// Works only while the letter is unanswered, which leaves the mirror in state 2; there the
// deletion itself removes the last bug.
const std::vector<Step>& SoloEnd() {
  static const std::vector<Step> steps = {{"13 solo", {Type("DEL {0}", "Mirror00")}, 0}};
  return steps;
}

// The letter's answer must come first, because it moves the mirror to state 3. There the same DEL
// {0} leaves the count at 1, and only AddSelf brings it to 0; typing ADD {0} at the mirror does
// not.
const std::vector<Step>& RepairEnd() {
  static const std::vector<Step> steps = {{"13 repair: the letter", {Answer("あいしてる", "Npc07")}, 1},
                                          {"13 repair: DEL {0}", {Type("DEL {0}", "Mirror00")}, 1},
                                          {"13 repair: ADD {0}", {{Act::AddSelf, {}, {}}}, 0}};
  return steps;
}

// A run started from these flags has one bug left and the mirror in state 2. The letter's riddle
// is left out so that both endings stay open. Tree02 has two flags because it is moved in step 7
// and stopped in step 12b, after Event01 set it wandering.
const std::vector<Define::Flag>& OneStepBeforeTheEnd() {
  using Define::Flag;
  static const std::vector<Flag> flags = {Flag::Event00,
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
  return flags;
}

}  // namespace tinkerlight::world_content
