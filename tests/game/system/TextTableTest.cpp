/*
 * Checks the game's texts from two sides: the real ja.txt must give the expected wording, and
 * broken copies of it must be refused with an exact message. ToText takes no table as an argument,
 * so the fixture loads the file and opens a service scope around the table for the length of a
 * test. The damage cases build both the broken text and the expected line number from the same
 * sound text, so ja.txt can grow without changes to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "game/system/TextTable.h"

using Brindle::Utility::EnumTable;
using Brindle::Utility::FromString;
using Brindle::Utility::ToString;
using Define::TextID;
using Define::TextTable;
using Define::ToText;
using Define::UiTextID;

namespace {

const std::filesystem::path kTextsFile = testing_support::SourceDir() / "content" / "texts" / "ja.txt";

// Reads in binary mode so that line ends arrive as stored. A file that cannot be opened gives an
// empty string and no error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Changes the first match of from and leaves later ones alone. A missing match is reported as a
// failure here, so a damage case whose row was reworded in ja.txt points at the lost row and does
// not just hand on the sound text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE lets the function go on, and replace throws std::out_of_range for npos, hence the
  // second check; the text then comes back unchanged.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::size_t LineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(TextIDTest, HasTheDesignsMembersAndTheGamesOwnLines) {
  const auto table = EnumTable<TextID>();
  ASSERT_EQ(table.size(), 114u);
  std::set<int> values;
  for (std::size_t i = 0; i < table.size(); ++i) {
    values.insert(static_cast<int>(table[i].value));
    if (i > 0) {
      EXPECT_LT(static_cast<int>(table[i - 1].value), static_cast<int>(table[i].value)) << table[i].name;
    }
    EXPECT_EQ(FromString<TextID>(table[i].name), table[i].value);
  }
  EXPECT_EQ(values.size(), 114u);
}

TEST(TextIDTest, EndingResultsAreSmallConsecutiveNumbers) {
  const int bad = static_cast<int>(TextID::BadEnd_00_00);
  // The three results must stay neighbours in this order, so that adding 1 steps from one to the
  // next. With bad at 7 they would be 7, 8 and 9; the limit below allows at most 9, 10 and 11.
  EXPECT_EQ(static_cast<int>(TextID::Solo_End_00_00), bad + 1);
  EXPECT_EQ(static_cast<int>(TextID::Repair_End_00_00), bad + 2);
  EXPECT_LT(bad, 10);
  EXPECT_EQ(static_cast<TextID>(static_cast<int>(TextID::Solo_End_00_00) + 1), TextID::Repair_End_00_00);
}

// A row names its text by the member's name alone, so no name may mean two texts.
// Each window family numbers its texts in a block of its own, so the numbers
// rise through the list without two members sharing one.
TEST(UiTextIDTest, HasNumberedMembersNamedUnlikeAnyTextID) {
  const auto table = EnumTable<UiTextID>();
  ASSERT_GT(table.size(), 80u);
  // Starting at 0 and rising, the table holds no negative number, so the -7 cast in ToTextTest
  // cannot hit an entry.
  EXPECT_EQ(static_cast<int>(table[0].value), 0);
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i > 0) {
      EXPECT_GT(static_cast<int>(table[i].value), static_cast<int>(table[i - 1].value)) << table[i].name;
    }
    EXPECT_EQ(FromString<UiTextID>(table[i].name), table[i].value);
    EXPECT_FALSE(FromString<TextID>(table[i].name).has_value()) << table[i].name << " is a TextID too";
  }
}

// The game's own texts file, running as it does in the game.
class ToTextTest : public ::testing::Test {
 protected:
  // The scope is opened only when a table was loaded, since dereferencing an empty optional is
  // undefined. A constructor cannot stop a test with ASSERT_TRUE, so the failure is raised in
  // SetUp, after which GoogleTest skips the test body.
  ToTextTest() : loaded_(TextTable::Load(kTextsFile)) {
    if (loaded_.table) scope_.emplace(*loaded_.table);
  }
  void SetUp() override { ASSERT_TRUE(loaded_.table.has_value()) << loaded_.error; }

  TextTable::LoadResult loaded_;
  // Declared after loaded_ so that it is destroyed first and the scope ends while the table it was
  // given still exists.
  std::optional<engine::ServiceScope<TextTable>> scope_;
};

TEST_F(ToTextTest, EveryMemberHasATextAndOthersHaveNone) {
  // An empty result means that there is no text. That works because a row with an empty text is
  // refused by the parser and even None holds a blank.
  for (const auto& entry : EnumTable<TextID>()) EXPECT_FALSE(ToText(entry.value).empty()) << entry.name;
  for (const auto& entry : EnumTable<UiTextID>()) EXPECT_FALSE(ToText(entry.value).empty()) << entry.name;
  EXPECT_EQ(ToText(static_cast<TextID>(-7)), "");
  EXPECT_EQ(ToText(static_cast<TextID>(5000)), "");
  EXPECT_EQ(ToText(static_cast<UiTextID>(-7)), "");
  EXPECT_EQ(ToText(static_cast<UiTextID>(5000)), "");
}

// What the windows write whose wording the game relies on, byte for byte.
TEST_F(ToTextTest, EveryFixedWindowTextReadsExactly) {
  const std::pair<UiTextID, std::string_view> cases[] = {
      {UiTextID::Title_DeleteQuestion, "セーブデータが\n削除されますが\nよろしいですか？"},
      {UiTextID::Title_NameRule, "名前は2文字から6文字で\n入力してください。"},
      {UiTextID::Answer_Yes, "はい"},
      {UiTextID::Answer_No, "いいえ"},
      {UiTextID::Hud_LeftBug, "残バグ : "},
      {UiTextID::Hud_Hint, "ヒント"},
      {UiTextID::Prompt_A_Keys, "Z キー"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(ToText(id), text) << ToString(id);
}

// Every line whose wording the game relies on, byte for byte; \u3000 is the
// full-width space of garbled speech and of the direction board.
TEST_F(ToTextTest, EveryFixedLineReadsExactly) {
  // The {0} stays in the expected texts: ToText returns the wording as written and fills in no
  // name. The literals are compared as bytes, so this source has to be UTF-8 like the texts file.
  const std::pair<TextID, std::string_view> cases[] = {
      {TextID::None, " "},
      {TextID::PlayerName, "{0}"},
      {TextID::Npc00_Name, "VUVA"},
      {TextID::Npc01_Name, "BUGY"},
      {TextID::Npc02_Name, "ARIA"},
      {TextID::Npc03_Name, "CAIN"},
      {TextID::Npc04_Name, "JADE"},
      {TextID::Npc05_Name, "NOAH"},
      {TextID::Npc06_Name, "ZECT"},
      {TextID::Npc07_Name, "NAVY"},
      {TextID::Npc08_Name, "GLEN"},
      {TextID::Npc09_Name, "LILY"},
      {TextID::Mes_No_Command, "今はやめておこう"},
      {TextID::Bad_Console, "特に反応がなかった。"},
      {TextID::Not_Console, "目の前のものには\n効果がないようだ。"},
      {TextID::Nazo00_GardWife, "手紙の内容を入力"},
      {TextID::Nazo01_Key, "鍵番号を入力"},
      {TextID::Nazo02_King, "妃の名前を入力"},
      {TextID::Title_m00_00, "あなたの名前を教えてください。"},
      {TextID::Title_m01_00, "あなたの名前は{0}ですね。"},
      {TextID::Title_m01_01, "どうか私たちの世界を\n救ってください。"},
      {TextID::Title_m01_02, "バグと呼ばれる現象で、世界が\nめちゃくちゃになっています。"},
      {TextID::Title_m01_03, "バグを直して世界を元通りにし\n全ての村人を幸せにしてください。"},
      {TextID::Title_m01_04, "どうかお願いします。"},
      {TextID::BadEnd_00_00, "バグを残したままあなたがいなくなり\n世界はバグで支配されてしまいました。"},
      {TextID::Solo_End_00_00,
       "おめでとうございます！\nあなたは全てのバグを直す事ができました。\nしかし、この物語には二つの結末があるようです"
       "。\nまだ見ていない方は、全ての村人を幸せにする方法を考えて下さい。"},
      {TextID::Repair_End_00_00,
       "おめでとうございます！\nあなたは全てのバグを直す事ができました。\nしかし、この物語には二つの結末があるようです"
       "。\nまだ見ていない方は、村人を幸せにせずに残バグ０を目指して下さい。"},
      {TextID::Npc00_s01_02, "話せるようになったわ！\nありがとう、{0}！"},
      {TextID::Npc02_s02_00, "ありがとう、{0}"},
      {TextID::Npc03_s02_00, "{0}兄ちゃん！\nママに何をしたんだ！！"},
      {TextID::Npc04_s02_01, "これで家に帰れるわい！\nあんがとなー{0}"},
      {TextID::Npc05_s02_00, "{0}！家の扉を\n消したでしょう！直してよ！"},
      {TextID::Npc09_s02_00, "感謝します！{0}さん、\nどうか夫の事も助けてください。"},
      {TextID::Npc06_s00_00, " "},
      {TextID::Npc06_s01_00, " "},
      {TextID::Npc00_s00_00, "言\u3000がう\u3000く話\u3000な\u3000の。\nど\u3000した\u3000い\u3000\u3000？"},
      {TextID::Npc02_s00_00,
       "こ\u3000子に\u3000本を\u3000んであ\u3000たい\nのに言\u3000がお\u3000しく\u3000\u3000たの"},
      {TextID::Sign00_s00_00, "禁書庫"},
      {TextID::Chair00_s00_00,
       "\u3000\u3000\u3000\u3000\u3000\u3000↑王宮\u3000\u3000\u3000\u3000\u3000\n\u3000 "
       "←花畑\u3000\u3000\u3000\u3000\u3000\u3000\u3000森→\u3000"},
      {TextID::Chair01_s00_00, "丸太橋\u3000足元注意"},
      {TextID::Rock00_s00_00, "岩が邪魔で通れない。"},
      {TextID::Book00_s00_00, "本に紙が挟まっている"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(ToText(id), text) << ToString(id);
}

TEST_F(ToTextTest, TheTwoEndingResultsDifferOnlyInTheirLastSentence) {
  const std::string solo(ToText(TextID::Solo_End_00_00));
  const std::string repair(ToText(TextID::Repair_End_00_00));
  const std::string shared =
      "おめでとうございます！\nあなたは全てのバグを直す事ができました。\n"
      "しかし、この物語には二つの結末があるようです。\n";
  EXPECT_EQ(solo, shared + "まだ見ていない方は、全ての村人を幸せにする方法を考えて下さい。");
  EXPECT_EQ(repair, shared + "まだ見ていない方は、村人を幸せにせずに残バグ０を目指して下さい。");
}

TEST(ToTextWithoutTableTest, GivesTheEmptyTextAndSaysWhy) {
  // No ServiceScope is open here, since this test uses no fixture and ToTextTest closes its scope
  // with each test. The capture has to exist before the calls, or their messages would be missed.
  engine::LogCapture log;
  EXPECT_EQ(ToText(TextID::Npc00_Name), "");
  EXPECT_EQ(ToText(UiTextID::Answer_Yes), "");
  EXPECT_TRUE(log.Contains("[Text] no text table is loaded: the text of Npc00_Name is empty"));
  EXPECT_TRUE(log.Contains("[Text] no text table is loaded: the text of Answer_Yes is empty"));
}

TEST(TextTableTest, AFileSavedWithAByteOrderMarkAndWindowsLineEndsReadsTheSame) {
  std::string windows = "\xEF\xBB\xBF";
  // Working byte by byte suits UTF-8, where the byte of \n is part of no longer character.
  for (const char c : ReadFile(kTextsFile)) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const auto loaded = TextTable::Parse(windows, "ja.txt");
  ASSERT_TRUE(loaded.table.has_value()) << loaded.error;
  // None must keep its single blank, and Not_Console a bare \n as its line break, with no \r taken
  // over from the file's line ends.
  EXPECT_EQ(loaded.table->Text(TextID::None), " ");
  EXPECT_EQ(loaded.table->Text(TextID::Not_Console), "目の前のものには\n効果がないようだ。");
}

TEST(TextTableTest, AFileThatCannotBeReadIsNamed) {
  testing_support::TempDir dir;
  const auto loaded = TextTable::Load(dir.path() / "en.txt");
  EXPECT_FALSE(loaded.table.has_value());
  EXPECT_EQ(loaded.error, (dir.path() / "en.txt").string() + ": the texts file cannot be read");
  // A device would be read for ever, a folder not at all.
  for (const std::filesystem::path& odd : {std::filesystem::path("/dev/zero"), dir.path()}) {
    const auto refused = TextTable::Load(odd);
    EXPECT_FALSE(refused.table.has_value());
    EXPECT_EQ(refused.error,
              odd.string() + ": the texts file is not a regular file (a folder, device or pipe is never read)");
  }
}

// One way to damage the texts. Both functions receive the whole sound file: damage returns the
// whole broken file, expected the complete message, with line numbers counted from the same text.
// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct DamagedTextsCase {
  const char* name;
  std::function<std::string(const std::string&)> damage;
  std::function<std::string(const std::string&)> expected;  // the message, from the sound file
};

class DamagedTextsTest : public ::testing::TestWithParam<DamagedTextsCase> {};

// A row that comes after the last line of the sound file.
std::string NextLine(const std::string& sound) { return "ja.txt:" + std::to_string(LineCount(sound) + 1) + ": "; }

TEST_P(DamagedTextsTest, IsRefusedWithTheFileAndTheRow) {
  const std::string sound = ReadFile(kTextsFile);
  // Parse works on text in memory, and ja.txt is just the label its messages start with. Messages
  // are compared whole, so a second, unexpected problem in the damaged text fails the case too.
  const auto loaded = TextTable::Parse(GetParam().damage(sound), "ja.txt");
  EXPECT_FALSE(loaded.table.has_value());
  EXPECT_EQ(loaded.error, GetParam().expected(sound));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedTextsTest,
    ::testing::Values(
        DamagedTextsCase{"UnknownId", [](const std::string& s) { return s + "Npc10_Name \"OWEN\"\n"; },
                         [](const std::string& s) { return NextLine(s) + "\"Npc10_Name\" is no TextID or UiTextID"; }},
        DamagedTextsCase{"NameInTheWrongCase", [](const std::string& s) { return s + "npc00_name \"VUVA\"\n"; },
                         [](const std::string& s) { return NextLine(s) + "\"npc00_name\" is no TextID or UiTextID"; }},
        DamagedTextsCase{"MissingId", [](const std::string& s) { return Replaced(s, "Npc05_Name \"NOAH\"\n", ""); },
                         [](const std::string&) { return std::string("ja.txt: no row for Npc05_Name"); }},
        DamagedTextsCase{"MissingWindowText",
                         [](const std::string& s) { return Replaced(s, "Answer_No \"いいえ\"\n", ""); },
                         [](const std::string&) { return std::string("ja.txt: no row for Answer_No"); }},
        DamagedTextsCase{"SecondRowForAWindowText", [](const std::string& s) { return s + "Pause_Back \"BACK\"\n"; },
                         [](const std::string& s) {
                           const auto line = LineCount(s.substr(0, s.find("\nPause_Back ")).append("\n")) + 1;
                           return NextLine(s) + "Pause_Back already has its text on line " + std::to_string(line);
                         }},
        DamagedTextsCase{"SecondRowForAnId", [](const std::string& s) { return s + "None \"  \"\n"; },
                         [](const std::string& s) {
                           // Counted as for Pause_Back. The new text has two blanks where the
                           // first row has one, and it is still refused as a second row.
                           const auto line = LineCount(s.substr(0, s.find("\nNone ")).append("\n")) + 1;
                           return NextLine(s) + "None already has its text on line " + std::to_string(line);
                         }},
        DamagedTextsCase{"UnquotedText", [](const std::string& s) { return s + "# a note\nNpc00_Name VUVA\n"; },
                         [](const std::string& s) {
                           return "ja.txt:" + std::to_string(LineCount(s) + 2) +
                                  ": a row is a TextID or UiTextID name, a space and the text in double quotes";
                         }},
        DamagedTextsCase{"UnclosedQuote",
                         [](const std::string& s) { return Replaced(s, "Npc00_Name \"VUVA\"", "Npc00_Name \"VUVA"); },
                         [](const std::string& s) {
                           const auto line = LineCount(s.substr(0, s.find("Npc00_Name "))) + 1;
                           return "ja.txt:" + std::to_string(line) +
                                  ": the text of Npc00_Name is not one JSON string (a missing quote, a stray "
                                  "backslash or text after the closing quote?)";
                         }},
        DamagedTextsCase{"EmptyText",
                         [](const std::string& s) { return Replaced(s, "Npc00_Name \"VUVA\"", "Npc00_Name \"\""); },
                         [](const std::string& s) {
                           const auto line = LineCount(s.substr(0, s.find("Npc00_Name "))) + 1;
                           return "ja.txt:" + std::to_string(line) + ": the text of Npc00_Name is empty";
                         }},
        DamagedTextsCase{
            "EveryProblemAtOnce",
            [](const std::string& s) { return Replaced(s, "Npc05_Name \"NOAH\"\n", "") + "Npc10_Name \"OWEN\"\n"; },
            [](const std::string& s) {
              return "ja.txt:" + std::to_string(LineCount(s)) +
                     ": \"Npc10_Name\" is no TextID or UiTextID\nja.txt: no row for Npc05_Name";
            }}),
    [](const ::testing::TestParamInfo<DamagedTextsCase>& param) { return std::string(param.param.name); });

}  // namespace
