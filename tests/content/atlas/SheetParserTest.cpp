/*
 * Runs short texts through ParseSheet and Palette::Parse and checks the resulting frames, colours
 * and diagnostics. Faulty inputs sit in two tables, each row giving the text, the line to be
 * blamed and a part of the message. The sheet tests build their palette in code, so they do not
 * depend on the palette parser. ParseSheet adds to the FrameSet and Diagnostics it is given, which
 * lets one sheet refer to frames of a sheet parsed before it.
 */
#include <gtest/gtest.h>

#include "Palette.h"
#include "SheetParser.h"

namespace tinkerlight::atlas {
namespace {

// 'q' is left out on purpose of this palette: the tests use it as the unknown code.
Palette TwoColours() {
  Palette palette;
  palette.Set('k', {0, 0, 0, 255});
  palette.Set('w', {255, 255, 255, 255});
  return palette;
}

// Makes a table label usable as a gtest name, which may not hold spaces: "unknown code" becomes
// "unknown_code". Labels in one table must still differ after this, since gtest needs unique
// names.
std::string TestName(std::string label) {
  // isalnum is undefined for negative values other than EOF, and plain char may be signed, hence
  // the cast.
  for (char& c : label)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return label;
}

struct BadSheet {
  const char* label;
  const char* text;
  int line;
  const char* message;
};

class SheetParserErrors : public testing::TestWithParam<BadSheet> {};

// Only the first diagnostic is compared, so a sheet may report more after it. The assertion that
// the list is not empty must come first, because front() on an empty list is undefined.
TEST_P(SheetParserErrors, ReportsFileLineAndCause) {
  const BadSheet& bad = GetParam();
  FrameSet frames;
  Diagnostics diagnostics;
  ParseSheet(bad.text, "sheet.txt", TwoColours(), frames, diagnostics);
  ASSERT_FALSE(diagnostics.empty()) << bad.label;
  EXPECT_EQ(diagnostics.front().file, "sheet.txt");
  EXPECT_EQ(diagnostics.front().line, bad.line) << diagnostics.front().ToString();
  EXPECT_NE(diagnostics.front().message.find(bad.message), std::string::npos) << diagnostics.front().ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SheetParserErrors,
    testing::Values(
        BadSheet{"unknown code", "frame a\nkw\nkq\n", 3, "unknown palette character 'q' in column 2"},
        BadSheet{"ragged", "frame a\nkww\nkw\n", 3, "ragged row in frame 'a': 2 pixels, the first row has 3"},
        BadSheet{"row before any frame", "kw\n", 1, "pixel row outside a frame"},
        BadSheet{"row after a blank line", "frame a\nkw\n\nkw\n", 4, "pixel row outside a frame"},
        BadSheet{"frame without rows", "# c\nframe a\n\nframe b\nkw\n", 2, "frame 'a' has no pixel rows"},
        BadSheet{"duplicate", "frame a\nkw\n\nframe a\nwk\n", 4, "is used twice"},
        BadSheet{"mirror of unknown", "frame b flipx a\n", 1, "mirrors 'a', which is not defined before it"},
        BadSheet{"rows under a mirror", "frame a\nkw\nframe b flipx a\nkw\n", 4, "pixel row outside a frame"},
        BadSheet{"pivot out of range", "pivot 0.5 1.5\n", 1, "pivot needs two numbers between 0 and 1"},
        BadSheet{"frame pivot missing number", "frame a pivot 0.5\nkw\n", 1, "pivot of frame 'a'"},
        BadSheet{"unknown directive", "frame a\nkw\nframes b\n", 3, "unknown directive 'frames'"},
        BadSheet{"bad name", "frame a-b\nkw\n", 1, "may use only letters, digits and '_'"},
        BadSheet{"junk after name", "frame a big\nkw\n", 1, "unexpected 'big' after frame 'a'"}),
    [](const testing::TestParamInfo<BadSheet>& param) { return TestName(param.param.label); });

TEST(SheetParser, FramesWithErrorsAreLeftOutAndTheRestKept) {
  FrameSet frames;
  Diagnostics diagnostics;
  ParseSheet("frame bad\nkq\n\nframe good\nkw\n", "s.txt", TwoColours(), frames, diagnostics);
  // Exactly one: the bad frame must not cause follow-up errors in the good one.
  EXPECT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(frames.Find("bad"), nullptr);
  ASSERT_NE(frames.Find("good"), nullptr);
}

TEST(SheetParser, ReadsPixelsPivotsAndMirrors) {
  FrameSet frames;
  Diagnostics diagnostics;
  // The CRLF line ends must not count as pixels. The sheet-wide pivot applies to 'a', while 'c'
  // overrides it with its own.
  ParseSheet(
      "# two frames\r\npivot 0.25 0.0\r\nframe a\r\nk.w\r\nwwk\r\n\r\nframe b flipx a\r\nframe c pivot 1 1\r\nk\r\n",
      "s.txt", TwoColours(), frames, diagnostics);
  ASSERT_TRUE(diagnostics.empty()) << diagnostics.front().ToString();
  const Frame* a = frames.Find("a");
  const Frame* b = frames.Find("b");
  // Stops the test before the pointers are dereferenced below.
  ASSERT_TRUE(a && b && frames.Find("c"));
  EXPECT_EQ(a->width, 3);
  EXPECT_EQ(a->height, 2);
  EXPECT_EQ(a->line, 3);
  EXPECT_EQ(a->At(0, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(a->At(1, 0), Rgba{});  // '.' stays transparent
  EXPECT_EQ(a->At(2, 1), (Rgba{0, 0, 0, 255}));
  EXPECT_DOUBLE_EQ(a->pivotX, 0.25);
  EXPECT_DOUBLE_EQ(a->pivotY, 0.0);
  // Mirroring reverses each row: "k.w" becomes "w.k" and "wwk" becomes "kww". The pivot goes from
  // 0.25 to 1 - 0.25 = 0.75.
  EXPECT_EQ(b->At(0, 0), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(b->At(2, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(b->At(0, 1), (Rgba{0, 0, 0, 255}));
  EXPECT_DOUBLE_EQ(b->pivotX, 0.75);  // the pivot mirrors with the picture
  EXPECT_DOUBLE_EQ(frames.Find("c")->pivotY, 1.0);
  EXPECT_EQ(frames.frames().size(), 3u);
}

// Both calls share one FrameSet, so 'a' from the first sheet is known to the second. The mirror
// still records the sheet it was written in.
TEST(SheetParser, MirrorsMayReferToFramesOfEarlierSheetsOfTheAtlas) {
  FrameSet frames;
  Diagnostics diagnostics;
  ParseSheet("frame a\nkw\n", "one.txt", TwoColours(), frames, diagnostics);
  ParseSheet("frame b flipx a\n", "two.txt", TwoColours(), frames, diagnostics);
  EXPECT_TRUE(diagnostics.empty());
  ASSERT_NE(frames.Find("b"), nullptr);
  EXPECT_EQ(frames.Find("b")->file, "two.txt");
}

struct BadPalette {
  const char* label;
  const char* text;
  int line;
  const char* message;
};

class PaletteErrors : public testing::TestWithParam<BadPalette> {};

TEST_P(PaletteErrors, ReportsFileLineAndCause) {
  Diagnostics diagnostics;
  Palette::Parse(GetParam().text, "palette.txt", diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics.front().line, GetParam().line);
  EXPECT_NE(diagnostics.front().message.find(GetParam().message), std::string::npos) << diagnostics.front().ToString();
}

// "k #00000g" has the right length and fails only on its last digit. A code defined twice is
// blamed on the second definition.
INSTANTIATE_TEST_SUITE_P(Table, PaletteErrors,
                         testing::Values(BadPalette{"short colour", "k #000000\nw #ffff\n", 2,
                                                    "must look like #rrggbb"},
                                         BadPalette{"not hex", "k #00000g\n", 1, "must look like #rrggbb"},
                                         BadPalette{"twice", "k #000000\nk #ffffff\n", 2, "defined twice"},
                                         BadPalette{"transparent code", ". #ffffff\n", 1, "other than '.' and '#'"},
                                         BadPalette{"long code", "kw #ffffff\n", 1, "one printable character"}),
                         [](const testing::TestParamInfo<BadPalette>& param) { return TestName(param.param.label); });

TEST(Palette, ReadsColoursAndKeepsTransparency) {
  Diagnostics diagnostics;
  Palette palette = Palette::Parse("# comment\nk #1B1a26 outline\n\nw #f4f0e4\n", "p.txt", diagnostics);
  EXPECT_TRUE(diagnostics.empty());
  // '.' is known without being defined, yet it is not counted in the size or listed among the
  // codes.
  EXPECT_EQ(palette.size(), 2);
  EXPECT_EQ(palette.ColourOf('k'), (Rgba{0x1b, 0x1a, 0x26, 255}));
  EXPECT_EQ(palette.NameOf('k'), "outline");
  EXPECT_EQ(palette.LineOf('k'), 2);
  EXPECT_EQ(palette.NameOf('w'), "") << "a name is the palette's to give";
  EXPECT_EQ(palette.codes(), (std::vector<char>{'k', 'w'}));
  EXPECT_TRUE(palette.Has('.'));
  EXPECT_EQ(palette.ColourOf('.').a, 0);
  EXPECT_FALSE(palette.Has('q'));
}

}  // namespace
}  // namespace tinkerlight::atlas
