#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/system/TextID.h"

using Brindle::Utility::EnumTable;
using Brindle::Utility::FromString;
using Brindle::Utility::ToString;
using Define::TextID;
using Define::ToText;

namespace {

TEST(TextIDTest, HasOneHundredAndThreeDistinctMembers) {
  const auto table = EnumTable<TextID>();
  ASSERT_EQ(table.size(), 103u);
  std::set<int> values;
  for (std::size_t i = 0; i < table.size(); ++i) {
    values.insert(static_cast<int>(table[i].value));
    if (i > 0) {
      EXPECT_LT(static_cast<int>(table[i - 1].value), static_cast<int>(table[i].value)) << table[i].name;
    }
    EXPECT_EQ(FromString<TextID>(table[i].name), table[i].value);
  }
  EXPECT_EQ(values.size(), 103u);
}

TEST(TextIDTest, EndingResultsAreSmallConsecutiveNumbers) {
  const int bad = static_cast<int>(TextID::BadEnd_00_00);
  EXPECT_EQ(static_cast<int>(TextID::Solo_End_00_00), bad + 1);
  EXPECT_EQ(static_cast<int>(TextID::Repair_End_00_00), bad + 2);
  EXPECT_LT(bad, 10);
  EXPECT_EQ(static_cast<TextID>(static_cast<int>(TextID::Solo_End_00_00) + 1), TextID::Repair_End_00_00);
}

TEST(ToTextTest, EveryMemberHasATextAndOthersHaveNone) {
  for (const auto& entry : EnumTable<TextID>()) EXPECT_FALSE(ToText(entry.value).empty()) << entry.name;
  EXPECT_EQ(ToText(static_cast<TextID>(-7)), "");
  EXPECT_EQ(ToText(static_cast<TextID>(5000)), "");
}

TEST(ToTextTest, RowsTheGameReliesOnReadExactly) {
  const std::pair<TextID, std::string_view> cases[] = {
      {TextID::None, " "},
      {TextID::Npc06_s00_00, " "},
      {TextID::Npc06_s01_00, " "},
      {TextID::PlayerName, "{0}"},
      {TextID::Npc00_Name, "VUVA"},
      {TextID::Npc09_Name, "LILY"},
      {TextID::Mes_No_Command, "今はやめておこう"},
      {TextID::Not_Console, "目の前のものには\n効果がないようだ。"},
      {TextID::Nazo02_King, "妃の名前を入力"},
      {TextID::Title_m01_00, "あなたの名前は{0}ですね。"},
      {TextID::Npc03_s02_00, "{0}兄ちゃん！\nママに何をしたんだ！！"},
      {TextID::Npc00_s00_00, "言　がう　く話　な　の。\nど　した　い　　？"},
      {TextID::Npc02_s00_00, "こ　子に　本を　んであ　たい\nのに言　がお　しく　　たの"},
      {TextID::Chair00_s00_00, "　　　　　　↑王宮　　　　　\n　 ←花畑　　　　　　　森→　"},
      {TextID::Chair01_s00_00, "丸太橋　足元注意"},
      {TextID::BadEnd_00_00, "バグを残したままあなたがいなくなり\n世界はバグで支配されてしまいました。"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(ToText(id), text) << ToString(id);
}

TEST(ToTextTest, TheTwoEndingResultsDifferOnlyInTheirLastSentence) {
  const std::string solo(ToText(TextID::Solo_End_00_00));
  const std::string repair(ToText(TextID::Repair_End_00_00));
  const std::string shared =
      "おめでとうございます！\nあなたは全てのバグを直す事ができました。\n"
      "しかし、この物語には二つの結末があるようです。\n";
  EXPECT_EQ(solo, shared + "まだ見ていない方は、全ての村人を幸せにする方法を考えて下さい。");
  EXPECT_EQ(repair, shared + "まだ見ていない方は、村人を幸せにせずに残バグ０を目指して下さい。");
}

}  // namespace
