#include <gtest/gtest.h>

#include <fstream>

#include "PlayerSettings.h"
#include "TempDir.h"

TEST(PlayerSettingsTest, RoundTripsAndKeepsOtherLines) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "[window]\nwidth = 1600\nheight = 900\n[extra]\nkeep = me\n";
  auto settings = tinkerlight::PlayerSettings::Load(file);
  EXPECT_EQ(settings.window.width, 1600);
  EXPECT_EQ(settings.window.height, 900);
  EXPECT_FALSE(settings.fullscreen);
  EXPECT_TRUE(settings.analyticsEndpoint.empty());
  EXPECT_EQ(settings.renderer, "software");
  settings.fullscreen = true;
  ASSERT_TRUE(settings.Save(file));
  const auto again = tinkerlight::PlayerSettings::Load(file);
  EXPECT_TRUE(again.fullscreen);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("keep = me"), std::string::npos);
}

TEST(PlayerSettingsTest, AbsurdWindowSizesAreClamped) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "[window]\nwidth = 5\nheight = 999999\nrenderer = quantum\n";
  const auto settings = tinkerlight::PlayerSettings::Load(file);
  EXPECT_EQ(settings.window.width, 320);
  EXPECT_EQ(settings.window.height, 16384);
  EXPECT_EQ(settings.renderer, "software");
}
