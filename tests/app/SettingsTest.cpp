#include <gtest/gtest.h>
#include <link.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "PlayerSettings.h"
#include "TempDir.h"
#include "engine/core/Log.h"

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

struct BadValueCase {
  const char* text;  // settings.ini as the player wrote it
  const char* warning;
  std::function<bool(const tinkerlight::PlayerSettings&)> used;
};

TEST(PlayerSettingsTest, EachBadValueIsOneWarningNamingFileKeyValueAndWhatIsUsed) {
  using tinkerlight::PlayerSettings;
  const BadValueCase cases[] = {
      {"[window]\nrenderer = quantum\n", "[window] renderer = quantum is not software or hardware; using software",
       [](const PlayerSettings& s) { return s.renderer == "software"; }},
      {"[window]\nwidth = -5\n", "[window] width = -5 is not between 320 and 16384; using 320",
       [](const PlayerSettings& s) { return s.window.width == 320; }},
      {"[window]\nheight = tall\n", "[window] height = tall is not a whole number; using 720",
       [](const PlayerSettings& s) { return s.window.height == 720; }},
      {"[window]\nfullscreen = maybe\n", "[window] fullscreen = maybe is not true or false; using false",
       [](const PlayerSettings& s) { return !s.fullscreen; }},
      {"[analytics]\nendpoint = ftp://a.example/collect\n",
       "[analytics] endpoint = ftp://a.example/collect is not an http:// or https:// address; using none, so "
       "nothing is sent",
       [](const PlayerSettings& s) { return s.analyticsEndpoint.empty(); }},
      {"[analytics]\nendpoint = gopher://ana:s3cret@a.example/\n",
       "[analytics] endpoint = gopher://ana:***@a.example/ is not an http:// or https:// address",
       [](const PlayerSettings& s) { return s.analyticsEndpoint.empty(); }},
      {"[analytics]\nenabled = perhaps\n", "[analytics] enabled = perhaps is not true or false; using true",
       [](const PlayerSettings& s) { return s.analyticsEnabled; }},
      {"[input]\nonscreen_pad = sometimes\n",
       "[input] onscreen_pad = sometimes is not auto or always or never; using auto",
       [](const PlayerSettings& s) { return s.onscreenPad == App::scripts::UI::OnscreenPadMode::Auto; }},
      {"[display]\nreduce_flashing = softly\n", "[display] reduce_flashing = softly is not true or false; using false",
       [](const PlayerSettings& s) { return !s.reduceFlashing; }},
      {"[maker]\npage = corvane\n",
       "[maker] page = corvane is not an http:// or https:// address; using https://corvane.example/",
       [](const PlayerSettings& s) { return s.makerPage == "https://corvane.example/"; }},
      {"[ads]\nnetwork = plenty\n",
       "[ads] network = plenty is not none or fill or fail_to_show or closed_early or never_loads or never_opens; "
       "using none",
       [](const PlayerSettings& s) { return s.ads.network == App::scripts::Ads::AdNetworkKind::None; }},
      {"[ads]\nfill_delay = -3\n", "[ads] fill_delay = -3 is not a number of seconds from 0 to 600; using 2",
       [](const PlayerSettings& s) { return s.ads.fillDelay == 2.0f; }},
      {"[ads]\nreward_delay = soon\n", "[ads] reward_delay = soon is not a number of seconds from 0 to 600; using 5",
       [](const PlayerSettings& s) { return s.ads.rewardDelay == 5.0f; }},
      {"[ads]\nbanner_unit = two words\n",
       "[ads] banner_unit = two words is not an id without blanks; using tinkerlight-banner-release-0000",
       [](const PlayerSettings& s) { return s.ads.bannerUnit == "tinkerlight-banner-release-0000"; }},
      {"[ads]\npromotion_page = file:///etc/passwd\n",
       "[ads] promotion_page = file:///etc/passwd is not an http:// or https:// address; using "
       "https://corvane.example/boardgame/",
       [](const PlayerSettings& s) { return s.ads.promotionPage == "https://corvane.example/boardgame/"; }},
  };
  for (const BadValueCase& c : cases) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "settings.ini";
    std::ofstream(file) << c.text;
    engine::LogCapture log;
    const auto settings = PlayerSettings::Load(file);
    EXPECT_TRUE(log.Contains("[Settings] " + file.string() + ": " + c.warning)) << c.text;
    EXPECT_EQ(log.Count(""), 1u) << c.text;
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_TRUE(c.used(settings)) << c.text;
  }
}

TEST(PlayerSettingsTest, GoodValuesAreReadWithoutAWord) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "[window]\nwidth = 1600\nheight = 900\nfullscreen = yes\nrenderer = hardware\n"
                         "[analytics]\nendpoint = https://a.example/collect\ntracking_id = UA-1-1\nenabled = off\n";
  engine::LogCapture log;
  const auto settings = tinkerlight::PlayerSettings::Load(file);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_EQ(settings.renderer, "hardware");
  EXPECT_EQ(settings.analyticsEndpoint, "https://a.example/collect");
  EXPECT_EQ(settings.analyticsTrackingId, "UA-1-1");
  EXPECT_FALSE(settings.analyticsEnabled);
}

TEST(PlayerSettingsTest, TheAdsSectionPicksATestNetworkItsWaitsUnitIdsAndPromotionPage) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "[ads]\nnetwork = closed_early\nfill_delay = 0.5\nreward_delay = 12\n"
                         "rewarded_unit = r-1\ntest_rewarded_unit = t-1\nbanner_unit = b-1\n"
                         "promotion_page = https://maker.example/game\n";
  engine::LogCapture log;
  const auto ads = tinkerlight::PlayerSettings::Load(file).ads;
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(ads.network, App::scripts::Ads::AdNetworkKind::ClosedEarly);
  EXPECT_EQ(ads.fillDelay, 0.5f);
  EXPECT_EQ(ads.rewardDelay, 12.0f);
  EXPECT_EQ(ads.rewardedUnit, "r-1");
  EXPECT_EQ(ads.testRewardedUnit, "t-1");
  EXPECT_EQ(ads.bannerUnit, "b-1");
  EXPECT_EQ(ads.promotionPage, "https://maker.example/game");

  const auto defaults = tinkerlight::PlayerSettings::Load(dir.path() / "none.ini").ads;
  EXPECT_EQ(defaults.network, App::scripts::Ads::AdNetworkKind::None) << "no inventory unless asked for";
}

TEST(PlayerSettingsTest, RememberingTheWindowKeepsWhatThePlayerWrote) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  std::ofstream(file) << "[window]\nrenderer = quantum\n[analytics]\nendpoint = ftp://a.example/collect\n";
  auto settings = tinkerlight::PlayerSettings::Load(file);
  settings.window = {1600, 900};
  ASSERT_TRUE(settings.Save(file));
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("renderer = quantum"), std::string::npos) << text;
  EXPECT_NE(text.find("endpoint = ftp://a.example/collect"), std::string::npos) << text;
  EXPECT_NE(text.find("width = 1600"), std::string::npos) << text;
  EXPECT_NE(text.find("tracking_id = "), std::string::npos) << "missing keys show their defaults";
}

// The game writes back only the window; a file the player wrote with an
// editor that starts it with a byte-order mark, with comments and lines the
// game cannot read, keeps them all.
TEST(PlayerSettingsTest, RememberingTheWindowKeepsThePlayersCommentsAndUnreadLines) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  const std::string written =
      "\xEF\xBB\xBF; set by hand\n[window]\n# my monitor\nwidth = 1600\nheight = 900\nlarge please\n\n"
      "[analytics]\nenabled = off ; never\n";
  std::ofstream(file) << written;
  engine::LogCapture log;
  auto settings = tinkerlight::PlayerSettings::Load(file);
  EXPECT_EQ(settings.window.width, 1600) << "the first line is read past its byte-order mark";
  EXPECT_EQ(log.Count("ignoring line"), 1u) << "only \"large please\" is not understood";
  settings.window = {1280, 720};
  ASSERT_TRUE(settings.Save(file));
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.substr(0, text.find("[input]")),
            "\xEF\xBB\xBF; set by hand\n[window]\n# my monitor\nwidth = 1280\nheight = 720\nfullscreen = false\n"
            "renderer = software\nlarge please\n\n[analytics]\nenabled = off ; never\nendpoint = \ntracking_id = \n\n")
      << text;
}

TEST(PlayerSettingsTest, TheOnscreenPadIsReadAndItsDefaultWrittenBack) {
  using App::scripts::UI::OnscreenPadMode;
  const struct {
    const char* text;
    OnscreenPadMode mode;
  } cases[] = {{"", OnscreenPadMode::Auto},
               {"[input]\nonscreen_pad = always\n", OnscreenPadMode::Always},
               {"[input]\nonscreen_pad = never\n", OnscreenPadMode::Never}};
  for (const auto& c : cases) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "settings.ini";
    std::ofstream(file) << c.text;
    const auto settings = tinkerlight::PlayerSettings::Load(file);
    EXPECT_EQ(settings.onscreenPad, c.mode) << c.text;
    ASSERT_TRUE(settings.Save(file));
    EXPECT_EQ(tinkerlight::PlayerSettings::Load(file).onscreenPad, c.mode) << c.text;
  }
}

TEST(PlayerSettingsTest, ReducedFlashingIsReadAndItsDefaultWrittenBack) {
  for (const auto& [text, reduce] : {std::pair<std::string, bool>{"", false},
                                     {"[display]\nreduce_flashing = true\n", true},
                                     {"[display]\nreduce_flashing = false\n", false}}) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "settings.ini";
    std::ofstream(file) << text;
    const auto settings = tinkerlight::PlayerSettings::Load(file);
    EXPECT_EQ(settings.reduceFlashing, reduce) << text;
    ASSERT_TRUE(settings.Save(file));
    EXPECT_EQ(tinkerlight::PlayerSettings::Load(file).reduceFlashing, reduce) << text;
  }
}

TEST(PlayerSettingsTest, TheMakersPageIsReadAndItsDefaultWrittenBack) {
  for (const auto& [text, page] :
       {std::pair<std::string, std::string>{"", "https://corvane.example/"},
        {"[maker]\npage = https://maker.example/corvane\n", "https://maker.example/corvane"}}) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "settings.ini";
    std::ofstream(file) << text;
    const auto settings = tinkerlight::PlayerSettings::Load(file);
    EXPECT_EQ(settings.makerPage, page) << text;
    ASSERT_TRUE(settings.Save(file));
    EXPECT_EQ(tinkerlight::PlayerSettings::Load(file).makerPage, page) << text;
  }
}

namespace {

bool LibcurlMapped() {
  const auto visit = [](dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) -> int {
    return std::string_view(std::filesystem::path(info->dlpi_name).filename().string()).starts_with("libcurl.so") ? 1
                                                                                                                  : 0;
  };
  return dl_iterate_phdr(visit, nullptr) != 0;
}

}  // namespace

// The page is opened only when the player asks for it: reading the settings at
// start must not load the network library to check its address (that cost
// every start 12 to 20 ms once the default page was written back).
TEST(PlayerSettingsTest, CheckingTheMakersPageLoadsNoNetworkLibrary) {
  ASSERT_FALSE(LibcurlMapped()) << "run each test in a process of its own (ctest does)";
  testing_support::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  for (const char* page : {"https://maker.example/corvane", "http://", "https://a b/", "ftp://maker.example/"}) {
    std::ofstream(file) << "[maker]\npage = " << page << "\n";
    static_cast<void>(tinkerlight::PlayerSettings::Load(file));
  }
  EXPECT_FALSE(LibcurlMapped());
  std::ofstream(file) << "[maker]\npage = https://maker.example/corvane\n";
  EXPECT_EQ(tinkerlight::PlayerSettings::Load(file).makerPage, "https://maker.example/corvane");
  for (const char* bad : {"http://", "https://a b/", "ftp://maker.example/", "https://user@/x"}) {
    std::ofstream(file) << "[maker]\npage = " << bad << "\n";
    EXPECT_EQ(tinkerlight::PlayerSettings::Load(file).makerPage, "https://corvane.example/") << bad;
  }
}
