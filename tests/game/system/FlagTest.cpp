/*
 * Pins the numbers and spellings of the Flag and Nazo enumerators to tables written by hand, so a
 * renamed, renumbered, added or removed member fails here. Most checks go through EnumTable,
 * ToString and FromString alone. The fixture-based one also sets each flag through the save data
 * and reads the raw key back from the store, which ties the enumerator's name to what players have
 * on disk. Each table's length is compared with the enum's before its rows are walked, so a member
 * without a row cannot slip by.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "SaveDataFixture.h"
#include "game/system/Flag.h"
#include "game/system/Nazo.h"

using Brindle::Utility::EnumTable;
using Brindle::Utility::FromString;
using Brindle::Utility::ToString;
using Define::Flag;
using Nazo = App::scripts::UI::NazoUIManager::Nazo;

namespace {

// Table index and value must agree for every entry, so the values run from 0 to 76 in order with
// none skipped or repeated.
TEST(FlagTest, EnumeratesSeventySevenFlagsFromNoneWithoutGaps) {
  const auto table = EnumTable<Flag>();
  // Stops the test on a wrong count, so front() and back() below are never called on an empty
  // table.
  ASSERT_EQ(table.size(), 77u);
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(static_cast<int>(table[i].value), static_cast<int>(i));
  EXPECT_EQ(table.front().value, Flag::None);
  EXPECT_EQ(table.back().value, Flag::ClearedAddPlayer);
}

TEST(FlagTest, EveryNameRoundTrips) {
  for (const auto& entry : EnumTable<Flag>()) {
    EXPECT_EQ(ToString(entry.value), entry.name);
    // FromString gives an optional, so a name that is not found compares unequal here instead of
    // being dereferenced.
    EXPECT_EQ(FromString<Flag>(ToString(entry.value)), entry.value) << entry.name;
  }
  EXPECT_EQ(FromString<Flag>("rock00_delrock"), std::nullopt) << "names are case-sensitive";
  EXPECT_EQ(FromString<Flag>("Rock99_DelRock"), std::nullopt);
  // 77 is one past the last flag. A value without a name comes out as its decimal digits, not as
  // an empty text or an error.
  EXPECT_EQ(ToString(static_cast<Flag>(77)), "77");
}

// The names are the save data's keys and the analytics labels, written out
// here as the game's design lists them rather than read from the game.
struct NamedValue {
  // A signed int, because the riddle table below also uses this type and starts at -1.
  int value;
  const char* name;
};

// clang-format off
constexpr NamedValue kFlagNames[] = {
    {0, "None"},
    {1, "DelRockFirst"},
    {2, "AddTalkFirst"},
    {3, "ChgSignFirst"},
    {4, "DelBugy"},
    {5, "DelPlayer"},
    {6, "LeftBugOne"},
    {7, "LeftBugZero"},
    {8, "Npc00_Girl_AddTalk"},
    {9, "Npc01__Bugy_DelBugy"},
    {10, "Npc02_Mother_AddTalk"},
    {11, "Npc06_Gard_AddTalk"},
    {12, "Chair00_ChgSign"},
    {13, "Chair01_ChgSign"},
    {14, "Door00_AddDoor"},
    {15, "Door01_AddDoor"},
    {16, "Door02_MovDoor"},
    {17, "Road00_ChgRoad"},
    {18, "Road01_ChgRoad"},
    {19, "Road02_ChgRoad"},
    {20, "Road03_AddRoad"},
    {21, "Rock00_DelRock"},
    {22, "Rock01_DelRock"},
    {23, "Rock02_DelRock"},
    {24, "Sign00_DelSign"},
    {25, "Sign00_MovSign"},
    {26, "Step00_AddStep"},
    {27, "Tree00_StpTree"},
    {28, "Tree01_StpTree"},
    {29, "Tree02_MovTree"},
    {30, "Mirror00_DelPlayer"},
    {31, "Nazo_GardWife"},
    {32, "Nazo_TellQueenName"},
    {33, "Nazo_KingNumLock"},
    {34, "Event00"},
    {35, "Event01"},
    {36, "Event02"},
    {37, "Event03"},
    {38, "Npc05_Gard_Move"},
    {39, "AddPlayer"},
    {40, "Door00_Open"},
    {41, "Door01_Open"},
    {42, "Door02_Open"},
    {43, "Door03_Open"},
    {44, "Door04_Open"},
    {45, "Door05_Open"},
    {46, "IsStart"},
    {47, "COMMAND_DEL_ROCK"},
    {48, "COMMAND_ADD_TALK"},
    {49, "COMMAND_CHG_SIGN"},
    {50, "COMMAND_CHG_ROAD"},
    {51, "COMMAND_ADD_DOOR"},
    {52, "COMMAND_MOV_TREE"},
    {53, "COMMAND_STP_TREE"},
    {54, "COMMAND_ADD_ROAD"},
    {55, "COMMAND_CHG_TALK"},
    {56, "COMMAND_STP_DOOR"},
    {57, "COMMAND_MOV_SIGN"},
    {58, "COMMAND_ADD_STEP"},
    {59, "COMMAND_DEL_BUGY"},
    {60, "COMMAND_ADD_Player"},
    {61, "COMMAND_DEL_Player"},
    {62, "Item00_DelRock"},
    {63, "Item01_AddTalk"},
    {64, "Item02_ChgSign"},
    {65, "Item03_ChgRoad"},
    {66, "Item04_AddDoor"},
    {67, "Item05_MovTree"},
    {68, "Item06_StpTree"},
    {69, "Item07_Mail"},
    {70, "Item08_BookShelf"},
    {71, "Item09_BookShelf"},
    {72, "Item10_OldPaper"},
    {73, "Tree02_StpTree"},
    {74, "Del_Player_Bad_End"},
    {75, "ClearedDelPlayer"},
    {76, "ClearedAddPlayer"},
};
// clang-format on

class FlagNamesTest : public system_test::SaveDataFixture {};

// Changing a name here means that values already stored under the old key are no longer found.
TEST_F(FlagNamesTest, EveryFlagIsStoredUnderItsDesignedName) {
  ASSERT_EQ(std::size(kFlagNames), EnumTable<Flag>().size());
  for (const auto& [value, name] : kFlagNames) {
    const auto flag = static_cast<Flag>(value);
    EXPECT_EQ(ToString(flag), name) << value;
    saveData_->SetFlag(flag);
    // Reads the store directly, not through IsFlag, so the key itself is checked. The default of 0
    // makes a missing key fail.
    EXPECT_EQ(store_->GetInt(std::string("REPAIR_") + name, 0), 1) << name;
  }
}

// The list has to stay in enum order: the first command must be 47, the next 48, and so on up to
// DEL_Player at 61.
TEST(FlagTest, EveryCommandHasItsLearnedFlag) {
  const char* commands[] = {"DEL_ROCK", "ADD_TALK", "CHG_SIGN", "CHG_ROAD",   "ADD_DOOR",
                            "MOV_TREE", "STP_TREE", "ADD_ROAD", "CHG_TALK",   "STP_DOOR",
                            "MOV_SIGN", "ADD_STEP", "DEL_BUGY", "ADD_Player", "DEL_Player"};
  int expected = static_cast<int>(Flag::COMMAND_DEL_ROCK);
  for (const char* command : commands) {
    const auto flag = FromString<Flag>(std::string("COMMAND_") + command);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(flag.has_value()) << command;
    EXPECT_EQ(static_cast<int>(*flag), expected++) << command;
  }
  // The two player commands are spelled with a mixed-case "Player", so the all-capitals form must
  // not be found.
  EXPECT_EQ(FromString<Flag>("COMMAND_ADD_PLAYER"), std::nullopt);
}

// Names count from 1 but values from 0, so Nazo7_AddDoor is 6. None sits below them at -1, which
// leaves 0 free for the first sheet.
TEST(NazoTest, EveryRiddleHasItsDesignedNameAndSheetIndex) {
  constexpr NamedValue kRiddleNames[] = {
      {-1, "None"},           {0, "Nazo1_AddTalk"},  {1, "Nazo2_DelRock"}, {2, "Nazo3_ChgSign"},
      {3, "Nazo4_ChgRoad"},   {4, "Nazo5_StpTree"},  {5, "Nazo6_MovTree"}, {6, "Nazo7_AddDoor"},
      {7, "Nazo8_BookShelf"}, {8, "Nazo9_OldPaper"}, {9, "Nazo10_Mail"},   {10, "Nazo11_BookShelf2"},
  };
  ASSERT_EQ(std::size(kRiddleNames), EnumTable<Nazo>().size());
  for (const auto& [value, name] : kRiddleNames) {
    EXPECT_EQ(ToString(static_cast<Nazo>(value)), name) << value;
    EXPECT_EQ(FromString<Nazo>(name), static_cast<Nazo>(value)) << name;
  }
}

}  // namespace
