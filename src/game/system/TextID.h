/*
 * Gives each line of the game's text a named number, so that code and authored messages can refer
 * to a line without holding its wording. One macro lists the members as name and value pairs, and
 * the enum is generated from that list, so a name and its number are written in a single place.
 * The values run from 0 to 111 without gaps, grouped by where the text is used: endings,
 * characters, objects, console, riddles, events and title. The wording itself is not here but in
 * the text table, so a new member also needs its text there.
 */
#pragma once
#include <cstdint>

#include "game/utility/EnumNames.h"

namespace Define {

// Every line of text the game shows from its text table (TextTable.h). The
// numbers only have to agree with the authored messages, which name lines by
// member; the three ending results must stay consecutive in this order. None
// is the no-name value: a message named None shows no name frame.
#define TEXT_ID_MEMBERS(X)                                                                           \
  X(None, 0)                                                                                         \
  /* Ending results: the result picks the solo or repair text by adding 0 or 1 to Solo_End_00_00. */ \
  X(BadEnd_00_00, 1)                                                                                 \
  X(Solo_End_00_00, 2)                                                                               \
  X(Repair_End_00_00, 3)                                                                             \
  /* Character names. */                                                                             \
  X(Npc00_Name, 4)                                                                                   \
  X(Npc01_Name, 5)                                                                                   \
  X(Npc02_Name, 6)                                                                                   \
  X(Npc03_Name, 7)                                                                                   \
  X(Npc04_Name, 8)                                                                                   \
  X(Npc05_Name, 9)                                                                                   \
  X(Npc06_Name, 10)                                                                                  \
  X(Npc07_Name, 11)                                                                                  \
  X(Npc08_Name, 12)                                                                                  \
  X(Npc09_Name, 13)                                                                                  \
  X(PlayerName, 14)                                                                                  \
  /* Character dialogue: character, situation, line. */                                              \
  X(Npc00_s00_00, 15)                                                                                \
  X(Npc00_s01_00, 16)                                                                                \
  X(Npc00_s01_01, 17)                                                                                \
  X(Npc00_s01_02, 18)                                                                                \
  X(Npc01_s00_00, 19)                                                                                \
  X(Npc01_s00_01, 20)                                                                                \
  X(Npc01_s01_00, 21)                                                                                \
  X(Npc02_s00_00, 22)                                                                                \
  X(Npc02_s01_00, 23)                                                                                \
  X(Npc02_s01_01, 24)                                                                                \
  X(Npc02_s02_00, 25)                                                                                \
  X(Npc02_s02_01, 26)                                                                                \
  X(Npc03_s00_00, 27)                                                                                \
  X(Npc03_s01_00, 28)                                                                                \
  X(Npc03_s02_00, 29)                                                                                \
  X(Npc03_s03_00, 30)                                                                                \
  X(Npc04_s00_00, 31)                                                                                \
  X(Npc04_s01_00, 32)                                                                                \
  X(Npc04_s01_01, 33)                                                                                \
  X(Npc04_s02_01, 34)                                                                                \
  X(Npc05_s00_00, 35)                                                                                \
  X(Npc05_s01_00, 36)                                                                                \
  X(Npc05_s01_01, 37)                                                                                \
  X(Npc05_s02_00, 38)                                                                                \
  X(Npc06_s00_00, 39)                                                                                \
  X(Npc06_s01_00, 40)                                                                                \
  X(Npc06_s02_00, 41)                                                                                \
  X(Npc06_s02_01, 42)                                                                                \
  X(Npc06_s03_00, 43)                                                                                \
  X(Npc06_s03_01, 44)                                                                                \
  X(Npc06_s04_00, 45)                                                                                \
  X(Npc07_s00_00, 46)                                                                                \
  X(Npc07_s00_01, 47)                                                                                \
  X(Npc07_s00_02, 48)                                                                                \
  X(Npc07_s00_03, 49)                                                                                \
  X(Npc07_s01_00, 50)                                                                                \
  X(Npc07_s01_01, 51)                                                                                \
  X(Npc08_s00_00, 52)                                                                                \
  X(Npc08_s00_01, 53)                                                                                \
  X(Npc08_s00_02, 54)                                                                                \
  X(Npc08_s01_00, 55)                                                                                \
  X(Npc08_s02_00, 56)                                                                                \
  X(Npc09_s00_00, 57)                                                                                \
  X(Npc09_s00_01, 58)                                                                                \
  X(Npc09_s01_00, 59)                                                                                \
  X(Npc09_s01_01, 60)                                                                                \
  X(Npc09_s02_00, 61)                                                                                \
  /* Objects. */                                                                                     \
  X(Sign00_s00_00, 62)                                                                               \
  X(Book00_s00_00, 63)                                                                               \
  X(Rock00_s00_00, 64)                                                                               \
  X(Chair00_s00_00, 65)                                                                              \
  X(Chair01_s00_00, 66)                                                                              \
  X(Key00_s00_00, 67)                                                                                \
  X(Key00_s00_01, 68)                                                                                \
  X(Key01_s00_01, 69)                                                                                \
  /* Console replies. */                                                                             \
  X(Mes_No_Command, 70)                                                                              \
  X(Bad_Console, 71)                                                                                 \
  X(Not_Console, 72)                                                                                 \
  /* Riddle prompts. */                                                                              \
  X(Nazo00_GardWife, 73)                                                                             \
  X(Nazo01_Key, 74)                                                                                  \
  X(Nazo02_King, 75)                                                                                 \
  /* Scripted event lines. */                                                                        \
  X(Event02_00, 76)                                                                                  \
  X(Event02_01, 77)                                                                                  \
  /* Ending scene lines. */                                                                          \
  X(Ending_01_00, 78)                                                                                \
  X(Ending_01_01, 79)                                                                                \
  X(Ending02_00, 80)                                                                                 \
  X(Ending03_00, 81)                                                                                 \
  X(Ending03_01, 82)                                                                                 \
  X(Ending03_02, 83)                                                                                 \
  X(Ending04_00, 84)                                                                                 \
  X(Ending04_01, 85)                                                                                 \
  X(Ending04_02, 86)                                                                                 \
  X(Ending04_03, 87)                                                                                 \
  X(Ending04_04, 88)                                                                                 \
  X(Ending04_05, 89)                                                                                 \
  X(Ending05_00, 90)                                                                                 \
  X(Ending05_01, 91)                                                                                 \
  X(Ending06_00, 92)                                                                                 \
  X(Ending06_01, 93)                                                                                 \
  X(Ending06_02, 94)                                                                                 \
  X(Ending06_03, 95)                                                                                 \
  X(Ending06_04, 96)                                                                                 \
  /* Title dialogue. */                                                                              \
  X(Title_m00_00, 97)                                                                                \
  X(Title_m01_00, 98)                                                                                \
  X(Title_m01_01, 99)                                                                                \
  X(Title_m01_02, 100)                                                                               \
  X(Title_m01_03, 101)                                                                               \
  X(Title_m01_04, 102)                                                                               \
  /* What the broken objects a puzzle needs say when talked to. */                                   \
  X(Road00_s00_00, 103)                                                                              \
  X(Road03_s00_00, 104)                                                                              \
  X(Door00_s00_00, 105)                                                                              \
  X(Door02_s00_00, 106)                                                                              \
  X(Chair00_s01_00, 107)                                                                             \
  X(Chair01_s01_00, 108)                                                                             \
  X(Tree00_s00_00, 109)                                                                              \
  X(Tree02_s00_00, 110)                                                                              \
  X(Mirror00_s00_00, 111)
// Expands the list above into the enum TextID with 32-bit values, the same way Define::Flag is
// made, so it must stand between the list and the #undef. The group headings inside the list have
// to be block comments: lines ending in a backslash are joined before comments are removed, so a
// // heading would swallow every member after it. Ending results are reached by arithmetic:
// Solo_End_00_00 is 2, so adding 0 stays on the solo text and adding 1 gives 3, Repair_End_00_00.
// A member added at the end, from 112 on, leaves the existing numbers as they are, while one
// inserted in the middle means renumbering those after it.
BRINDLE_NAMED_ENUM(TextID, std::int32_t, TEXT_ID_MEMBERS)
#undef TEXT_ID_MEMBERS

}  // namespace Define
