#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "game/utility/EnumNames.h"

namespace Define {

// Every line of text the game shows from its table. The numbers only have to
// agree with the authored messages, which name lines by member; the three
// ending results must stay consecutive in this order. None is the no-name
// value: a message named None shows no name frame.
enum class TextID : std::int32_t {
  None = 0,
  // Ending results: the result picks the solo or repair text by adding 0 or 1 to Solo_End_00_00.
  BadEnd_00_00 = 1,
  Solo_End_00_00 = 2,
  Repair_End_00_00 = 3,
  // Character names.
  Npc00_Name = 4,
  Npc01_Name = 5,
  Npc02_Name = 6,
  Npc03_Name = 7,
  Npc04_Name = 8,
  Npc05_Name = 9,
  Npc06_Name = 10,
  Npc07_Name = 11,
  Npc08_Name = 12,
  Npc09_Name = 13,
  PlayerName = 14,
  // Character dialogue: character, situation, line.
  Npc00_s00_00 = 15,
  Npc00_s01_00 = 16,
  Npc00_s01_01 = 17,
  Npc00_s01_02 = 18,
  Npc01_s00_00 = 19,
  Npc01_s00_01 = 20,
  Npc01_s01_00 = 21,
  Npc02_s00_00 = 22,
  Npc02_s01_00 = 23,
  Npc02_s01_01 = 24,
  Npc02_s02_00 = 25,
  Npc02_s02_01 = 26,
  Npc03_s00_00 = 27,
  Npc03_s01_00 = 28,
  Npc03_s02_00 = 29,
  Npc03_s03_00 = 30,
  Npc04_s00_00 = 31,
  Npc04_s01_00 = 32,
  Npc04_s01_01 = 33,
  Npc04_s02_01 = 34,
  Npc05_s00_00 = 35,
  Npc05_s01_00 = 36,
  Npc05_s01_01 = 37,
  Npc05_s02_00 = 38,
  Npc06_s00_00 = 39,
  Npc06_s01_00 = 40,
  Npc06_s02_00 = 41,
  Npc06_s02_01 = 42,
  Npc06_s03_00 = 43,
  Npc06_s03_01 = 44,
  Npc06_s04_00 = 45,
  Npc07_s00_00 = 46,
  Npc07_s00_01 = 47,
  Npc07_s00_02 = 48,
  Npc07_s00_03 = 49,
  Npc07_s01_00 = 50,
  Npc07_s01_01 = 51,
  Npc08_s00_00 = 52,
  Npc08_s00_01 = 53,
  Npc08_s00_02 = 54,
  Npc08_s01_00 = 55,
  Npc08_s02_00 = 56,
  Npc09_s00_00 = 57,
  Npc09_s00_01 = 58,
  Npc09_s01_00 = 59,
  Npc09_s01_01 = 60,
  Npc09_s02_00 = 61,
  // Objects.
  Sign00_s00_00 = 62,
  Book00_s00_00 = 63,
  Rock00_s00_00 = 64,
  Chair00_s00_00 = 65,
  Chair01_s00_00 = 66,
  Key00_s00_00 = 67,
  Key00_s00_01 = 68,
  Key01_s00_01 = 69,
  // Console replies.
  Mes_No_Command = 70,
  Bad_Console = 71,
  Not_Console = 72,
  // Riddle prompts.
  Nazo00_GardWife = 73,
  Nazo01_Key = 74,
  Nazo02_King = 75,
  // Scripted event lines.
  Event02_00 = 76,
  Event02_01 = 77,
  // Ending scene lines.
  Ending_01_00 = 78,
  Ending_01_01 = 79,
  Ending02_00 = 80,
  Ending03_00 = 81,
  Ending03_01 = 82,
  Ending03_02 = 83,
  Ending04_00 = 84,
  Ending04_01 = 85,
  Ending04_02 = 86,
  Ending04_03 = 87,
  Ending04_04 = 88,
  Ending04_05 = 89,
  Ending05_00 = 90,
  Ending05_01 = 91,
  Ending06_00 = 92,
  Ending06_01 = 93,
  Ending06_02 = 94,
  Ending06_03 = 95,
  Ending06_04 = 96,
  // Title dialogue.
  Title_m00_00 = 97,
  Title_m01_00 = 98,
  Title_m01_01 = 99,
  Title_m01_02 = 100,
  Title_m01_03 = 101,
  Title_m01_04 = 102,
};

// In ascending value order.
std::span<const Brindle::Utility::EnumName<TextID>> EnumNames(TextID);

// The raw text of a line ("{0}" stands for the player's name, \n breaks the
// line); the empty text for a value that is no member.
std::string_view ToText(TextID id);

}  // namespace Define
