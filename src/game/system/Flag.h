#pragma once
#include <cstdint>

#include "game/utility/EnumNames.h"

// Define holds the game's shared vocabularies and its text table. It is a
// namespace rather than a class because it has no state; Define::Flag reads
// the same either way.
namespace Define {

// Every fact of the game's progress. The member names are stored ("REPAIR_" +
// name) and sent as analytics labels, so they are spelled exactly, odd ones
// included; the values run from 0 to 76 without gaps.
#define FLAG_MEMBERS(X)       \
  X(None, 0)                  \
  X(DelRockFirst, 1)          \
  X(AddTalkFirst, 2)          \
  X(ChgSignFirst, 3)          \
  X(DelBugy, 4)               \
  X(DelPlayer, 5)             \
  X(LeftBugOne, 6)            \
  X(LeftBugZero, 7)           \
  X(Npc00_Girl_AddTalk, 8)    \
  X(Npc01__Bugy_DelBugy, 9)   \
  X(Npc02_Mother_AddTalk, 10) \
  X(Npc06_Gard_AddTalk, 11)   \
  X(Chair00_ChgSign, 12)      \
  X(Chair01_ChgSign, 13)      \
  X(Door00_AddDoor, 14)       \
  X(Door01_AddDoor, 15)       \
  X(Door02_MovDoor, 16)       \
  X(Road00_ChgRoad, 17)       \
  X(Road01_ChgRoad, 18)       \
  X(Road02_ChgRoad, 19)       \
  X(Road03_AddRoad, 20)       \
  X(Rock00_DelRock, 21)       \
  X(Rock01_DelRock, 22)       \
  X(Rock02_DelRock, 23)       \
  X(Sign00_DelSign, 24)       \
  X(Sign00_MovSign, 25)       \
  X(Step00_AddStep, 26)       \
  X(Tree00_StpTree, 27)       \
  X(Tree01_StpTree, 28)       \
  X(Tree02_MovTree, 29)       \
  X(Mirror00_DelPlayer, 30)   \
  X(Nazo_GardWife, 31)        \
  X(Nazo_TellQueenName, 32)   \
  X(Nazo_KingNumLock, 33)     \
  X(Event00, 34)              \
  X(Event01, 35)              \
  X(Event02, 36)              \
  X(Event03, 37)              \
  X(Npc05_Gard_Move, 38)      \
  X(AddPlayer, 39)            \
  X(Door00_Open, 40)          \
  X(Door01_Open, 41)          \
  X(Door02_Open, 42)          \
  X(Door03_Open, 43)          \
  X(Door04_Open, 44)          \
  X(Door05_Open, 45)          \
  X(IsStart, 46)              \
  X(COMMAND_DEL_ROCK, 47)     \
  X(COMMAND_ADD_TALK, 48)     \
  X(COMMAND_CHG_SIGN, 49)     \
  X(COMMAND_CHG_ROAD, 50)     \
  X(COMMAND_ADD_DOOR, 51)     \
  X(COMMAND_MOV_TREE, 52)     \
  X(COMMAND_STP_TREE, 53)     \
  X(COMMAND_ADD_ROAD, 54)     \
  X(COMMAND_CHG_TALK, 55)     \
  X(COMMAND_STP_DOOR, 56)     \
  X(COMMAND_MOV_SIGN, 57)     \
  X(COMMAND_ADD_STEP, 58)     \
  X(COMMAND_DEL_BUGY, 59)     \
  X(COMMAND_ADD_Player, 60)   \
  X(COMMAND_DEL_Player, 61)   \
  X(Item00_DelRock, 62)       \
  X(Item01_AddTalk, 63)       \
  X(Item02_ChgSign, 64)       \
  X(Item03_ChgRoad, 65)       \
  X(Item04_AddDoor, 66)       \
  X(Item05_MovTree, 67)       \
  X(Item06_StpTree, 68)       \
  X(Item07_Mail, 69)          \
  X(Item08_BookShelf, 70)     \
  X(Item09_BookShelf, 71)     \
  X(Item10_OldPaper, 72)      \
  X(Tree02_StpTree, 73)       \
  X(Del_Player_Bad_End, 74)   \
  X(ClearedDelPlayer, 75)     \
  X(ClearedAddPlayer, 76)
BRINDLE_NAMED_ENUM(Flag, std::int32_t, FLAG_MEMBERS)
#undef FLAG_MEMBERS

}  // namespace Define
