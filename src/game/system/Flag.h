#pragma once
#include <cstdint>
#include <span>

#include "game/utility/EnumNames.h"

// Define holds the game's shared vocabularies and its text table. It is a
// namespace rather than a class because it has no state; Define::Flag reads
// the same either way.
namespace Define {

// Every fact of the game's progress. The member names are stored ("REPAIR_" +
// name) and sent as analytics labels, so they are spelled exactly, odd ones
// included; the values run from 0 to 76 without gaps.
enum class Flag : std::int32_t {
  None = 0,
  DelRockFirst = 1,
  AddTalkFirst = 2,
  ChgSignFirst = 3,
  DelBugy = 4,
  DelPlayer = 5,
  LeftBugOne = 6,
  LeftBugZero = 7,
  Npc00_Girl_AddTalk = 8,
  Npc01__Bugy_DelBugy = 9,
  Npc02_Mother_AddTalk = 10,
  Npc06_Gard_AddTalk = 11,
  Chair00_ChgSign = 12,
  Chair01_ChgSign = 13,
  Door00_AddDoor = 14,
  Door01_AddDoor = 15,
  Door02_MovDoor = 16,
  Road00_ChgRoad = 17,
  Road01_ChgRoad = 18,
  Road02_ChgRoad = 19,
  Road03_AddRoad = 20,
  Rock00_DelRock = 21,
  Rock01_DelRock = 22,
  Rock02_DelRock = 23,
  Sign00_DelSign = 24,
  Sign00_MovSign = 25,
  Step00_AddStep = 26,
  Tree00_StpTree = 27,
  Tree01_StpTree = 28,
  Tree02_MovTree = 29,
  Mirror00_DelPlayer = 30,
  Nazo_GardWife = 31,
  Nazo_TellQueenName = 32,
  Nazo_KingNumLock = 33,
  Event00 = 34,
  Event01 = 35,
  Event02 = 36,
  Event03 = 37,
  Npc05_Gard_Move = 38,
  AddPlayer = 39,
  Door00_Open = 40,
  Door01_Open = 41,
  Door02_Open = 42,
  Door03_Open = 43,
  Door04_Open = 44,
  Door05_Open = 45,
  IsStart = 46,
  COMMAND_DEL_ROCK = 47,
  COMMAND_ADD_TALK = 48,
  COMMAND_CHG_SIGN = 49,
  COMMAND_CHG_ROAD = 50,
  COMMAND_ADD_DOOR = 51,
  COMMAND_MOV_TREE = 52,
  COMMAND_STP_TREE = 53,
  COMMAND_ADD_ROAD = 54,
  COMMAND_CHG_TALK = 55,
  COMMAND_STP_DOOR = 56,
  COMMAND_MOV_SIGN = 57,
  COMMAND_ADD_STEP = 58,
  COMMAND_DEL_BUGY = 59,
  COMMAND_ADD_Player = 60,
  COMMAND_DEL_Player = 61,
  Item00_DelRock = 62,
  Item01_AddTalk = 63,
  Item02_ChgSign = 64,
  Item03_ChgRoad = 65,
  Item04_AddDoor = 66,
  Item05_MovTree = 67,
  Item06_StpTree = 68,
  Item07_Mail = 69,
  Item08_BookShelf = 70,
  Item09_BookShelf = 71,
  Item10_OldPaper = 72,
  Tree02_StpTree = 73,
  Del_Player_Bad_End = 74,
  ClearedDelPlayer = 75,
  ClearedAddPlayer = 76,
};

// In ascending value order.
std::span<const Brindle::Utility::EnumName<Flag>> EnumNames(Flag);

}  // namespace Define
