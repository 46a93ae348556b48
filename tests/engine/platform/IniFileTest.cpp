/*
 * Checks reading and writing of settings in INI form, with the saved text compared character by
 * character. Tests write a file into a temporary folder, load it, change values through Set and
 * save. Together they pin one rule: saving touches the lines it has to and leaves the rest of the
 * player's text alone. Typed getters take a fallback, which the tests choose to differ from the
 * stored value, so a value that was not read cannot pass unnoticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/IniFile.h"

TEST(IniFileTest, RoundTripsSectionsInOrder) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  engine::IniFile ini;
  ini.Set("window", "width", "1280");
  ini.Set("window", "fullscreen", "false");
  ini.Set("analytics", "endpoint", "");
  // Setting a key again replaces its value where it first stood, even though another section has
  // been started since: width stays ahead of fullscreen.
  ini.Set("window", "width", "1600");
  ASSERT_TRUE(ini.Save(file));

  const auto loaded = engine::IniFile::Load(file);
  EXPECT_EQ(loaded.GetInt("window", "width", 0), 1600);
  EXPECT_FALSE(loaded.GetBool("window", "fullscreen", true));
  EXPECT_EQ(loaded.GetString("analytics", "endpoint", "x"), "");
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Pins the layout of a new file: spaces around the equals sign and a blank line after each
  // section.
  EXPECT_EQ(text, "[window]\nwidth = 1600\nfullscreen = false\n\n[analytics]\nendpoint = \n\n");
}

// The message's line number starts at 1 and counts comments and headers, so the line without an
// equals sign is number 4. One unreadable line or value does not stop the rest from being read:
// fullscreen comes after the bad line and still gets its own warning.
TEST(IniFileTest, BadLinesAndValuesFallBackWithAWarning) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "; comment\n[window]\nwidth = wide\nno equals sign\nfullscreen = maybe\n";
  engine::LogCapture log;
  const auto ini = engine::IniFile::Load(file);
  EXPECT_EQ(ini.GetInt("window", "width", 1280), 1280);
  EXPECT_TRUE(ini.GetBool("window", "fullscreen", true));
  EXPECT_TRUE(log.Contains(":4: ignoring line"));
  EXPECT_TRUE(log.Contains("is not a whole number"));
  EXPECT_TRUE(log.Contains("is not true or false"));
}

// A first start has no settings yet, so this gives an empty set of values and not a failure.
TEST(IniFileTest, MissingFileIsEmpty) {
  const auto ini = engine::IniFile::Load("/nonexistent/settings.ini");
  EXPECT_FALSE(ini.Get("window", "width").has_value());
}

namespace {

// Reads in binary, so that line endings and the byte-order mark are compared exactly as stored. A
// file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Editors on some systems start a UTF-8 file with a byte-order mark.
TEST(IniFileTest, AByteOrderMarkAtTheStartIsReadPastAndKept) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "\xEF\xBB\xBF[window]\nwidth = 1600\n";
  engine::LogCapture log;
  auto ini = engine::IniFile::Load(file);
  EXPECT_EQ(ini.GetInt("window", "width", 0), 1600);
  // Taken as part of the first line, the mark would hide the section header, and width would not
  // be found under window.
  EXPECT_TRUE(log.Lines().empty());
  ini.Set("window", "width", "1280");
  ASSERT_TRUE(ini.Save(file));
  EXPECT_EQ(ReadText(file), "\xEF\xBB\xBF[window]\nwidth = 1280\n");
}

TEST(IniFileTest, SavingKeepsCommentsBlankLinesAndLinesItCouldNotRead) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "; my settings\n"
                         "top = 1\n"
                         "\n"
                         "[window]\n"
                         "# the big screen\n"
                         "width = 1600\n"
                         "this line means nothing\n"
                         "  fullscreen   =   yes  \n"
                         "\n"
                         "[extra]\n"
                         "keep = me\n"
                         "[window]\n"
                         "height = 900\n"
                         "; the end\n";
  auto ini = engine::IniFile::Load(file);
  // Rewritten in place in the first window block, with the comment above it left where it is.
  ini.Set("window", "width", "1280");
  // A new key joins the last block of its section, straight after that block's last key. It
  // therefore follows height and comes before the closing comment.
  ini.Set("window", "renderer", "software");
  // Keys with no section belong above the first header, here directly after top and before the
  // blank line.
  ini.Set("", "new", "2");
  // A section the file does not have yet is added at the end, after a blank line, and the next key
  // set in it joins it there.
  ini.Set("input", "onscreen_pad", "auto");
  ini.Set("input", "repeat", "on");
  ASSERT_TRUE(ini.Save(file));
  EXPECT_EQ(ReadText(file),
            "; my settings\n"
            "top = 1\n"
            "new = 2\n"
            "\n"
            "[window]\n"
            "# the big screen\n"
            "width = 1280\n"
            "this line means nothing\n"
            "  fullscreen   =   yes  \n"
            "\n"
            "[extra]\n"
            "keep = me\n"
            "[window]\n"
            "height = 900\n"
            "renderer = software\n"
            "; the end\n"
            "\n"
            "[input]\n"
            "onscreen_pad = auto\n"
            "repeat = on\n"
            "\n");
  // Both window blocks count as one section when read, so height is found in the second. The
  // spaces around yes are dropped in the value although they stay in the file.
  const auto again = engine::IniFile::Load(file);
  EXPECT_EQ(again.GetString("window", "fullscreen", ""), "yes");
  EXPECT_EQ(again.GetInt("window", "height", 0), 900);
  EXPECT_EQ(again.GetString("extra", "keep", ""), "me");
}

// The last line decides when reading, so it must also be the one rewritten. Changing the first
// would save 1280 there, and the next load would still give 1600.
TEST(IniFileTest, AKeyGivenTwiceMeansItsLastValueAndIsRewrittenThere) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "[window]\nwidth = 800\nwidth = 1600\nheight = 900\n";
  auto ini = engine::IniFile::Load(file);
  EXPECT_EQ(ini.GetInt("window", "width", 0), 1600);
  ini.Set("window", "width", "1280");
  ASSERT_TRUE(ini.Save(file));
  EXPECT_EQ(ReadText(file), "[window]\nwidth = 800\nwidth = 1280\nheight = 900\n");
}

// A settings file that is no regular file of a sane size is neither read (a device would be read for
// ever) nor saved over (the player's file, whatever it holds, stays as it is).
TEST(IniFileTest, WhatIsNoSettingsFileIsNeitherReadNorSavedOver) {
  testing_support::TempDir dir;
  const auto huge = dir.path() / "huge.ini";
  std::ofstream(huge) << "[window]\nwidth = 1600\n";
  // One byte over 16 MiB. The file still begins with valid settings, so getting the fallback below
  // shows that it was refused as a whole and not read up to a limit.
  std::filesystem::resize_file(huge, (std::uintmax_t{16} << 20) + 1);
  const auto folder = dir.path() / "folder.ini";
  std::filesystem::create_directory(folder);
  // Something inside the folder, to show afterwards that a save did not clear or replace it.
  std::ofstream(folder / "keep.txt") << "mine";

  for (const auto& file : {huge, folder}) {
    SCOPED_TRACE(file.string());
    engine::LogCapture log;
    engine::IniFile ini = engine::IniFile::Load(file);
    EXPECT_EQ(ini.GetInt("window", "width", 1280), 1280);
    EXPECT_TRUE(log.Contains("[Settings] " + file.string()));
    ini.Set("window", "width", "800");
    // Setting a value in memory is allowed; it is the save that must refuse and say so by
    // returning false.
    EXPECT_FALSE(ini.Save(file));
  }
  EXPECT_EQ(std::filesystem::file_size(huge), (std::uintmax_t{16} << 20) + 1);
  std::ifstream in(huge);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "[window]");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::exists(folder / "keep.txt"));
  // The refused save must not leave a temporary file beside the folder either.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "folder.ini.tmp"));
}
