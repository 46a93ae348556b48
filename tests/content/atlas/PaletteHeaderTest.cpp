/*
 * Checks the C++ header text generated from a palette: the names, values and order of its
 * constants, and the errors given when a colour cannot be named. Each test first turns text into a
 * Palette and hands that to PaletteHeader, which yields either the header text or an empty result
 * plus diagnostics. The last test takes the same path with the authored palette file.
 */
#include <gtest/gtest.h>

#include <string>

#include "AuthoredContent.h"
#include "PaletteHeader.h"
#include "SourceFile.h"

namespace tinkerlight::atlas {
namespace {

// Parse problems become failures here and do not reach the caller, so a test's own diagnostics
// list holds only what PaletteHeader reports. The exact count of one in the error table relies on
// that.
Palette Parsed(const char* text) {
  Diagnostics diagnostics;
  Palette palette = Palette::Parse(text, "palette.txt", diagnostics);
  for (const Diagnostic& diagnostic : diagnostics) ADD_FAILURE() << diagnostic.ToString();
  return palette;
}

TEST(PaletteHeader, EveryColourBecomesAConstantNamedAfterItInTheOrderWritten) {
  Diagnostics diagnostics;
  const auto header = PaletteHeader(Parsed("K #3b3347 deep shade\nm #ff3ea5 glitch   magenta\n"), "palette.txt",
                                    "Game::Palette", diagnostics);
  ASSERT_TRUE(header);
  EXPECT_TRUE(diagnostics.empty());
  const std::size_t shade = header->find(
      "inline constexpr engine::Color kDeepShade{0x3b / 255.0f, 0x33 / 255.0f, 0x47 / 255.0f, 1.0f};  // K deep "
      "shade\n");
  // The three spaces in "glitch   magenta" must not show in the constant's name.
  const std::size_t magenta = header->find("inline constexpr engine::Color kGlitchMagenta{0xff / 255.0f, 0x3e");
  EXPECT_NE(shade, std::string::npos) << *header;
  EXPECT_NE(magenta, std::string::npos) << *header;
  // npos is the largest size_t, so a missing magenta would pass this comparison; the two checks
  // against npos rule that out.
  EXPECT_LT(shade, magenta);
  EXPECT_NE(header->find("namespace Game::Palette {"), std::string::npos);
  EXPECT_NE(header->find("#include \"engine/core/Math.h\""), std::string::npos);
}

struct BadName {
  const char* label;
  const char* text;
  int line;
  const char* message;
};

class PaletteHeaderErrors : public testing::TestWithParam<BadName> {};

TEST_P(PaletteHeaderErrors, ReportTheLineAndNoHeader) {
  Diagnostics diagnostics;
  EXPECT_FALSE(PaletteHeader(Parsed(GetParam().text), "palette.txt", "P", diagnostics));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics.front().file, "palette.txt");
  EXPECT_EQ(diagnostics.front().line, GetParam().line);
  EXPECT_NE(diagnostics.front().message.find(GetParam().message), std::string::npos) << diagnostics.front().ToString();
}

// Labels become part of the test names, where gtest allows no spaces. In NamedTwice, "leaf" and
// "Leaf" differ as text but both give kLeaf, and the error falls on the later line, 2.
INSTANTIATE_TEST_SUITE_P(Table, PaletteHeaderErrors,
                         testing::Values(BadName{"Unnamed", "k #000000 outline\nw #ffffff\n", 2,
                                                 "colour 'w' needs a name"},
                                         BadName{"Punctuated", "R #7e2240 dark-red\n", 1, "got 'dark-red'"},
                                         BadName{"NamedTwice", "G #3f8a4a leaf\nd #235a43 Leaf\n", 2,
                                                 "colour 'd' is named like colour 'G' (both are kLeaf)"}),
                         [](const testing::TestParamInfo<BadName>& param) { return std::string(param.param.label); });

TEST(PaletteHeader, TheAuthoredPaletteNamesEveryColour) {
  std::string problem;
  const auto text = tools::ReadSourceFile(ContentDir() / "sprites" / "palette.txt", &problem);
  ASSERT_TRUE(text) << problem;
  Diagnostics diagnostics;
  const Palette palette = Palette::Parse(*text, "palette.txt", diagnostics);
  const auto header = PaletteHeader(palette, "palette.txt", "P", diagnostics);
  // Printed before the header is asserted, so the causes are still shown when there is none.
  for (const Diagnostic& diagnostic : diagnostics) ADD_FAILURE() << diagnostic.ToString();
  ASSERT_TRUE(header);
  EXPECT_NE(header->find("kOutline{0x1b / 255.0f, 0x1a / 255.0f, 0x26 / 255.0f, 1.0f};  // k outline"),
            std::string::npos);
}

}  // namespace
}  // namespace tinkerlight::atlas
