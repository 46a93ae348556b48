/*
 * Checks the text pipeline stage by stage: UTF-8 decoding, size tags splitting a text into runs,
 * line breaking by Japanese and Latin rules, and the layout that stacks the lines. Nothing is
 * rendered, because FixedMetrics replaces a font with plain arithmetic and expected widths and
 * heights can be worked out by hand. The line-breaking cases go through Wrap, which decodes the
 * text, measures it, breaks it and encodes the result again, so that a case is a pair of readable
 * strings. The layout tests skip the tag parser and feed runs with pixel sizes straight to
 * LayoutText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace {

// Every character is as wide as its size, spaces half; lines are 1.5 sizes tall.
class FixedMetrics : public engine::GlyphMetrics {
 public:
  // At size 10 a letter or kana advances 10 and a space 5, so the two kinds can be told apart in
  // the expected widths.
  float Advance(char32_t code, int size) override {
    return code == U' ' ? static_cast<float>(size) / 2 : static_cast<float>(size);
  }
  float LineHeight(int size) override { return static_cast<float>(size) * 1.5f; }
  float Ascent(int size) override { return static_cast<float>(size); }
};

// Encodes code points in one, two or three bytes by range. The three-byte lead holds four bits, so
// input must stay below 0x10000, as the wrapping cases do. For example U+3042 becomes E3 81 82.
std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The lines of `text` at `width` characters, joined by "|".
std::string Wrap(const std::string& text, float width) {
  const std::u32string codes = engine::DecodeUtf8(text);
  std::vector<float> advances;
  FixedMetrics metrics;
  // Size 1 makes the unit of `width` one character, with a space counting as 0.5. BreakLines takes
  // the advances by index, so there must be one for each code point.
  for (char32_t c : codes) advances.push_back(metrics.Advance(c, 1));
  std::u32string joined;
  for (const auto& [begin, end] : engine::BreakLines(codes, advances, width)) {
    // The ranges are half-open, and the spaces dropped at a wrap lie between the end of one range
    // and the begin of the next.
    if (!joined.empty()) joined += U'|';
    joined += codes.substr(begin, end - begin);
  }
  return Utf8(joined);
}

struct KinsokuCase {
  const char* text;
  float width;
  const char* lines;
};

// gtest finds this by its name and signature; without it a failing case would be printed as raw
// bytes of the struct.
void PrintTo(const KinsokuCase& c, std::ostream* os) { *os << c.text << " @" << c.width; }

class KinsokuTest : public ::testing::TestWithParam<KinsokuCase> {};

TEST_P(KinsokuTest, BreaksLinesByTheRules) {
  EXPECT_EQ(Wrap(GetParam().text, GetParam().width), GetParam().lines) << GetParam().text;
}

// Five kana fill a width of 5, so a sixth character that may not start a line pulls the fifth down
// with it. With Latin text "DEL ROCK" measures 3 + 0.5 + 4 = 7.5 and fits in 8, while "ADD KOVA",
// also 7.5, must wrap at 5. In the case at width 6, "ヒント：" takes 4, so DEL would reach 7 and
// starts a new line.
INSTANTIATE_TEST_SUITE_P(
    Cases, KinsokuTest,
    ::testing::Values(KinsokuCase{"あいうえおかきくけこ", 5, "あいうえお|かきくけこ"},
                      KinsokuCase{"あいうえお", 0, "あいうえお"},  // no wrapping
                      // closing punctuation is carried down with the character before it
                      KinsokuCase{"あいうえお。かき", 5, "あいうえ|お。かき"},
                      KinsokuCase{"あいうえお、かき", 5, "あいうえ|お、かき"},
                      KinsokuCase{"あいうえお」かき", 5, "あいうえ|お」かき"},
                      KinsokuCase{"あいうえお』かき", 5, "あいうえ|お』かき"},
                      KinsokuCase{"あいうえお）かき", 5, "あいうえ|お）かき"},
                      KinsokuCase{"あいうえお！かき", 5, "あいうえ|お！かき"},
                      KinsokuCase{"あいうえお？かき", 5, "あいうえ|お？かき"},
                      KinsokuCase{"あいうえバーグ", 5, "あいうえ|バーグ"},
                      KinsokuCase{"あいうえお・かき", 5, "あいうえ|お・かき"},
                      KinsokuCase{"あいうえお？！かき", 5, "あいうえ|お？！かき"},  // a run of them moves together
                      // opening brackets go down with what they open
                      KinsokuCase{"あいうえ「おか」", 5, "あいうえ|「おか」"},
                      KinsokuCase{"あいうえ『おか』", 5, "あいうえ|『おか』"},
                      KinsokuCase{"あいうえ（お）", 5, "あいうえ|（お）"},
                      // a line with no legal break is cut where it overflows
                      KinsokuCase{"。。。。。。。", 5, "。。。。。|。。"},
                      // Latin words stay whole and the spaces at a wrap are dropped
                      KinsokuCase{"DEL ROCK NOW", 8, "DEL ROCK|NOW"}, KinsokuCase{"ADD KOVA", 5, "ADD|KOVA"},
                      KinsokuCase{"TINKERLIGHT", 5, "TINKE|RLIGH|T"},
                      KinsokuCase{"ヒント：DEL ROCK", 6, "ヒント：|DEL|ROCK"}, KinsokuCase{"", 5, ""}));

// The size 36 is the default handed to the parser, and it returns once a tag closes. Closing a
// nested tag goes back to the enclosing size, 20 in the third case. Tags that are malformed,
// unmatched or unknown stay in the text as they were written.
TEST(RichTextTest, SizeTagsSplitRuns) {
  const struct {
    const char* text;
    std::vector<std::pair<std::u32string, float>> runs;
  } cases[] = {
      {"plain", {{U"plain", 36}}},
      {"a<size=48>bc</size>d", {{U"a", 36}, {U"bc", 48}, {U"d", 36}}},
      {"<size=20>a<size=60>b</size>c</size>", {{U"a", 20}, {U"b", 60}, {U"c", 20}}},
      {"<size=12.5>x", {{U"x", 12.5f}}},  // unclosed: to the end
      {"<size=big>x</size>", {{U"<size=big>x</size>", 36}}},
      {"<size=0>x", {{U"<size=0>x", 36}}},
      {"a</size>b", {{U"a</size>b", 36}}},
      {"<size=48>\nよろしい\n</size>", {{U"\nよろしい\n", 48}}},
      {"<b>bold?</b>", {{U"<b>bold?</b>", 36}}},
  };
  for (const auto& c : cases) {
    const auto runs = engine::ParseRichText(c.text, 36.0f);
    // The count has to stop the test when it differs, since the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
      EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].second) << c.text;
    }
  }
  // With the last argument false, tags are not interpreted and the first run holds the whole
  // string.
  EXPECT_EQ(engine::ParseRichText("a<size=48>b", 36.0f, false).front().text, U"a<size=48>b");
}

TEST(Utf8Test, DecodesJapaneseAndReplacesBrokenBytes) {
  EXPECT_EQ(engine::DecodeUtf8("残バグ : 3"), U"残バグ : 3");
  // The literal is split because a hex escape takes in all hex digits after it, and "b" is one.
  EXPECT_EQ(engine::DecodeUtf8("a\xFF"
                               "b"),
            U"a\uFFFDb");
  // Broken input gives one U+FFFD for each byte here, not one for the whole sequence.
  EXPECT_EQ(engine::DecodeUtf8("\xE3\x81"), U"\uFFFD\uFFFD") << "cut short";
  // C0 AF would decode to 0x2F, a slash, which has a one-byte form; the longer spelling has to be
  // refused.
  EXPECT_EQ(engine::DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
  EXPECT_EQ(engine::DecodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
}

TEST(TextLayoutTest, LinesStackWithTheirLargestSize) {
  FixedMetrics metrics;
  // The first line is 10 + 10 + 20 = 40 wide. Its largest size, 20, sets the height to 20 * 1.5 =
  // 30 and the ascent to 20, and C starts at x 20 after the two small letters. The newlines then
  // give "de", an empty line and "f", each 15 tall. The wrap width of 0 leaves the lines unbroken.
  const std::vector<engine::PixelRun> runs{{U"ab", 10}, {U"C", 20}, {U"\nde\n\nf", 10}};
  const auto layout = engine::LayoutText(runs, 0.0f, 1.0f, metrics);
  ASSERT_EQ(layout.lines.size(), 4u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 40.0f);
  EXPECT_FLOAT_EQ(layout.lines[0].height, 30.0f);
  EXPECT_FLOAT_EQ(layout.lines[0].ascent, 20.0f);
  EXPECT_FLOAT_EQ(layout.lines[0].glyphs[2].x, 20.0f);
  EXPECT_FLOAT_EQ(layout.lines[1].top, 30.0f);
  EXPECT_FLOAT_EQ(layout.lines[2].height, 15.0f) << "an empty line keeps its size";
  EXPECT_FLOAT_EQ(layout.height, 30.0f + 15.0f * 3);
  EXPECT_FLOAT_EQ(layout.width, 40.0f);
}

TEST(TextLayoutTest, WrapsToTheWidthAndKeepsEmptyLinesOfATaggedDialog) {
  FixedMetrics metrics;
  // The leading and trailing newlines each leave an empty line. Between them, 50 pixels hold five
  // characters of 10, but the full stop may not start a line, so seven characters split into 4 and
  // 3. A line is 10 * 1.5 tall, doubled by the spacing to 30.
  const std::vector<engine::PixelRun> runs{{U"\nあいうえお。か\n", 10}};
  const auto layout = engine::LayoutText(runs, 50.0f, 2.0f, metrics);
  ASSERT_EQ(layout.lines.size(), 4u);
  EXPECT_TRUE(layout.lines[0].glyphs.empty());
  EXPECT_EQ(layout.lines[1].glyphs.size(), 4u);
  EXPECT_EQ(layout.lines[2].glyphs.size(), 3u);
  EXPECT_TRUE(layout.lines[3].glyphs.empty());
  EXPECT_FLOAT_EQ(layout.height, 4 * 30.0f) << "line spacing multiplies";
}

}  // namespace
