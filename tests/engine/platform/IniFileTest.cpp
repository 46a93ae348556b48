/*
 * Writes and reads small settings files and checks both the exact text and the typed getters.
 * Values are stored as strings, and a getter converts them on reading. A missing or unusable value
 * yields the caller's default, with a warning if the text cannot be converted.
 */
#include <gtest/gtest.h>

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
  // Setting a key again replaces its value in place, so width stays ahead of fullscreen in the
  // saved text.
  ini.Set("window", "width", "1600");
  ASSERT_TRUE(ini.Save(file));

  const auto loaded = engine::IniFile::Load(file);
  EXPECT_EQ(loaded.GetInt("window", "width", 0), 1600);
  EXPECT_FALSE(loaded.GetBool("window", "fullscreen", true));
  // An empty value counts as present, so the default "x" is not used.
  EXPECT_EQ(loaded.GetString("analytics", "endpoint", "x"), "");
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "[window]\nwidth = 1600\nfullscreen = false\n\n[analytics]\nendpoint = \n\n");
}

TEST(IniFileTest, BadLinesAndValuesFallBackWithAWarning) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "; comment\n[window]\nwidth = wide\nno equals sign\nfullscreen = maybe\n";
  engine::LogCapture log;
  const auto ini = engine::IniFile::Load(file);
  EXPECT_EQ(ini.GetInt("window", "width", 1280), 1280);
  EXPECT_TRUE(ini.GetBool("window", "fullscreen", true));
  // The comment, section and width lines come first, so the line without an equals sign is number
  // 4.
  EXPECT_TRUE(log.Contains(":4: ignoring line"));
  EXPECT_TRUE(log.Contains("is not a whole number"));
  EXPECT_TRUE(log.Contains("is not true or false"));
}

TEST(IniFileTest, MissingFileIsEmpty) {
  const auto ini = engine::IniFile::Load("/nonexistent/settings.ini");
  EXPECT_FALSE(ini.Get("window", "width").has_value());
}
