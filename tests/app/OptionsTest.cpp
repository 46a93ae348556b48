#include <gtest/gtest.h>

#include "AppOptions.h"

using tinkerlight::ParseOptions;

namespace {

tinkerlight::ParsedOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tinkerlight");
  return ParseOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(OptionsTest, ReadsEveryOption) {
  const auto parsed = Parse({"--headless", "--frames",     "600",         "--scene",      "Game",     "--window",
                             "1600x900",   "--seed",       "7",           "--screenshot", "10:a.png", "--screenshot",
                             "20:b/c.png", "--fullscreen", "--log-level", "debug",        "--report", "r.json",
                             "--data-dir", "/tmp/x",       "--renderer",  "hardware"});
  ASSERT_TRUE(parsed.options);
  const auto& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 600u);
  EXPECT_EQ(o.scene, "Game");
  ASSERT_TRUE(o.window);
  EXPECT_EQ(o.window->width, 1600);
  EXPECT_EQ(o.window->height, 900);
  EXPECT_EQ(o.seed, 7u);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].frame, 20u);
  EXPECT_EQ(o.screenshots[1].file, "b/c.png");
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.logLevel, "debug");
  EXPECT_EQ(o.report, std::filesystem::path("r.json"));
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/x"));
  EXPECT_EQ(o.renderer, "hardware");
}

TEST(OptionsTest, RefusesMalformedValues) {
  struct Case {
    std::vector<const char*> args;
  };
  const Case cases[] = {
      {{"--window", "1600"}},        {{"--window", "100x100"}}, {{"--window", "axb"}},
      {{"--screenshot", "x:a.png"}}, {{"--screenshot", "5:"}},  {{"--frames", "0"}},
      {{"--log-level", "loud"}},     {{"--no-such-option"}},    {{"--renderer", "gpu"}},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const auto parsed = Parse(c.args);
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(parsed.options) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    EXPECT_NE(parsed.exitCode, 0);
  }
}
