#include <gtest/gtest.h>

#include <string>

#include "game/system/Flag.h"
#include "game/system/Nazo.h"

using Brindle::Utility::EnumTable;
using Brindle::Utility::FromString;
using Brindle::Utility::ToString;
using Define::Flag;
using Nazo = App::scripts::UI::NazoUIManager::Nazo;

namespace {

TEST(FlagTest, EnumeratesSeventySevenFlagsFromNoneWithoutGaps) {
  const auto table = EnumTable<Flag>();
  ASSERT_EQ(table.size(), 77u);
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(static_cast<int>(table[i].value), static_cast<int>(i));
  EXPECT_EQ(table.front().value, Flag::None);
  EXPECT_EQ(table.back().value, Flag::ClearedAddPlayer);
}

TEST(FlagTest, EveryNameRoundTrips) {
  for (const auto& entry : EnumTable<Flag>()) {
    EXPECT_EQ(ToString(entry.value), entry.name);
    EXPECT_EQ(FromString<Flag>(ToString(entry.value)), entry.value) << entry.name;
  }
  EXPECT_EQ(FromString<Flag>("rock00_delrock"), std::nullopt) << "names are case-sensitive";
  EXPECT_EQ(FromString<Flag>("Rock99_DelRock"), std::nullopt);
  EXPECT_EQ(ToString(static_cast<Flag>(77)), "77");
}

TEST(FlagTest, StoredNamesKeepTheirExactSpellingAndValues) {
  const std::pair<const char*, int> cases[] = {
      {"None", 0},
      {"DelPlayer", 5},
      {"LeftBugZero", 7},
      {"Npc01__Bugy_DelBugy", 9},
      {"Rock00_DelRock", 21},
      {"Mirror00_DelPlayer", 30},
      {"Nazo_KingNumLock", 33},
      {"Event03", 37},
      {"Npc05_Gard_Move", 38},
      {"AddPlayer", 39},
      {"Door05_Open", 45},
      {"IsStart", 46},
      {"Item10_OldPaper", 72},
      {"Tree02_StpTree", 73},
      {"Del_Player_Bad_End", 74},
      {"ClearedDelPlayer", 75},
  };
  for (const auto& [name, value] : cases) {
    const auto flag = FromString<Flag>(name);
    ASSERT_TRUE(flag.has_value()) << name;
    EXPECT_EQ(static_cast<int>(*flag), value) << name;
  }
}

TEST(FlagTest, EveryCommandHasItsLearnedFlag) {
  const char* commands[] = {"DEL_ROCK", "ADD_TALK", "CHG_SIGN", "CHG_ROAD",   "ADD_DOOR",
                            "MOV_TREE", "STP_TREE", "ADD_ROAD", "CHG_TALK",   "STP_DOOR",
                            "MOV_SIGN", "ADD_STEP", "DEL_BUGY", "ADD_Player", "DEL_Player"};
  int expected = static_cast<int>(Flag::COMMAND_DEL_ROCK);
  for (const char* command : commands) {
    const auto flag = FromString<Flag>(std::string("COMMAND_") + command);
    ASSERT_TRUE(flag.has_value()) << command;
    EXPECT_EQ(static_cast<int>(*flag), expected++) << command;
  }
  EXPECT_EQ(FromString<Flag>("COMMAND_ADD_PLAYER"), std::nullopt);
}

TEST(NazoTest, ElevenRiddlesIndexTheirSheetsAfterNone) {
  const auto table = EnumTable<Nazo>();
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(static_cast<int>(table.front().value), -1);
  EXPECT_EQ(ToString(Nazo::None), "None");
  for (std::size_t i = 1; i < table.size(); ++i) {
    EXPECT_EQ(static_cast<int>(table[i].value), static_cast<int>(i) - 1);
    EXPECT_EQ(FromString<Nazo>(table[i].name), table[i].value);
  }
  EXPECT_EQ(ToString(Nazo::Nazo11_BookShelf2), "Nazo11_BookShelf2");
  EXPECT_EQ(static_cast<int>(Nazo::Nazo10_Mail), 9);
}

}  // namespace
