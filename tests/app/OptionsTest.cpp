#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "ProgramRun.h"
#include "RunReport.h"
#include "SceneRegistry.h"
#include "TempDir.h"
#include "engine/core/SceneManager.h"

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

struct MistakeCase {
  std::vector<const char*> args;
  const char* message;  // what the player reads on stderr
};

void PrintTo(const MistakeCase& c, std::ostream* os) {
  for (const char* arg : c.args) *os << arg << ' ';
}

class CommandLineMistakeTest : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(CommandLineMistakeTest, ExitsWithTwoAndSaysWhatToChange) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const auto parsed = Parse(GetParam().args);
  const std::string errors = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 2);
  EXPECT_NE(errors.find(std::string("tinkerlight: ") + GetParam().message + "\n"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Run tinkerlight --help to see every option."), std::string::npos) << errors;
  EXPECT_LT(errors.size(), 300u) << "one short message: " << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineMistakeTest,
    ::testing::Values(
        MistakeCase{{"--frames", "-1"}, "--frames: expected a number of frames, 1 or more, got \"-1\""},
        MistakeCase{{"--frames", "0"}, "--frames: expected a number of frames, 1 or more, got \"0\""},
        MistakeCase{{"--frames", "ten"}, "--frames: expected a number of frames, 1 or more, got \"ten\""},
        MistakeCase{{"--frames", "99999999999999999999999"},
                    "--frames: expected a number of frames, 1 or more, got \"99999999999999999999999\""},
        MistakeCase{{"--script", "/nonexistent"}, "--script: there is no file \"/nonexistent\""},
        MistakeCase{{"--script", "/"}, "--script: \"/\" is a folder; give the script file in it"},
        MistakeCase{{"--data-dir", "/dev/null"}, "--data-dir: \"/dev/null\" is a file, not a folder"},
        MistakeCase{{"--data-dir", ""}, "--data-dir: expected the name of a folder, got \"\""},
        MistakeCase{{"--scene", "Nowhere"}, "--scene: expected Title, Game or EngineCheck, got \"Nowhere\""},
        MistakeCase{{"--scene", "title"}, "--scene: expected Title, Game or EngineCheck, got \"title\""},
        MistakeCase{{"--seed", "-3"}, "--seed: expected a whole number from 0 to 4294967295, got \"-3\""},
        MistakeCase{{"--renderer", "gpu"}, "--renderer: expected software or hardware, got \"gpu\""},
        MistakeCase{{"--log-level", "loud"},
                    "--log-level: expected trace, debug, info, warn, error or off, got \"loud\""},
        MistakeCase{{"--window", "1600"}, "--window: expected WxH between 320x180 and 16384x16384, got \"1600\""},
        MistakeCase{{"--window", "100x100"}, "--window: expected WxH between 320x180 and 16384x16384, got \"100x100\""},
        MistakeCase{{"--screenshot", "x:a.png"},
                    "--screenshot: expected FRAME:FILE with FRAME 1 or more, got \"x:a.png\""},
        MistakeCase{{"--screenshot", "5:"}, "--screenshot: expected FRAME:FILE with FRAME 1 or more, got \"5:\""},
        MistakeCase{{"--screenshot", "0:a.png"},
                    "--screenshot: expected FRAME:FILE with FRAME 1 or more, got \"0:a.png\""},
        MistakeCase{{"--frames", "60", "--screenshot", "61:a.png"},
                    "--screenshot: frame 61 comes after the last frame of the run (--frames 60)"},
        MistakeCase{{"--report", "/nonexistent/r.json"},
                    "--report: there is no folder \"/nonexistent\" to write the report in"},
        MistakeCase{{"--report", ""}, "--report: expected the name of a file, got \"\""},
        MistakeCase{{"--report", "/"}, "--report: \"/\" is a folder; give the file to write the report to"},
        MistakeCase{{"--report", "/proc/report.json"},
                    "--report: cannot write \"/proc/report.json\": No such file or directory"},
        MistakeCase{{"--analytics-endpoint", "ftp://ana:s3cret@a.example/collect"},
                    "--analytics-endpoint: expected an http:// or https:// address, got "
                    "\"ftp://ana:***@a.example/collect\""},
        MistakeCase{{"--no-such-option"}, "The following argument was not expected: --no-such-option"},
        MistakeCase{{"leftover"}, "The following argument was not expected: leftover"},
        MistakeCase{{"--frames"}, "--frames: 1 required N missing"},
        MistakeCase{{"--headless=maybe"}, "Could not convert: --headless = maybe"}));

TEST(OptionsTest, ARepeatedOptionMeansItsLastValue) {
  const auto parsed = Parse({"--frames", "10", "--frames", "20", "--screenshot", "1:a.png", "--screenshot", "2:b.png"});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->frames, 20u);
  EXPECT_EQ(parsed.options->screenshots.size(), 2u) << "screenshots add up";
}

TEST(OptionsTest, HelpAndVersionEndTheRunSuccessfully) {
  for (const char* flag : {"--help", "-h", "--version"}) {
    testing::internal::CaptureStdout();
    const auto parsed = Parse({flag});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(parsed.options) << flag;
    EXPECT_EQ(parsed.exitCode, 0) << flag;
    EXPECT_FALSE(out.empty()) << flag;
  }
}

// A mistake is found before anything starts: no folder is made, no log, save
// store, window or sound is opened.
TEST(OptionsTest, TheProgramExitsWithTwoOnACommandLineMistakeBeforeAnythingStarts) {
  testing_support::TempDir dir;
  const std::string fresh = (dir.path() / "fresh").string();
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--frames", "-1", "--data-dir", fresh},
           {"--script", "/nonexistent", "--data-dir", fresh},
           {"--no-such-option", "--data-dir", fresh},
           {"--data-dir", ""},
           {"--headless", "--frames", "1", "--data-dir", fresh, "--scene", "Nowhere"},
           {"--headless", "--frames", "1", "--data-dir", fresh, "--report", "/"},
           {"--headless", "--frames", "1", "--data-dir", fresh, "--report", "/proc/report.json"}}) {
    const std::string shown = ::testing::PrintToString(args);
    const auto run = testing_support::RunTinkerlight(args);
    EXPECT_EQ(run.exitCode, 2) << shown << ": " << run.output;
    EXPECT_TRUE(run.output.starts_with("tinkerlight: ")) << shown << ": " << run.output;
    EXPECT_EQ(run.output.find("tinkerlight: ", 1), std::string::npos) << "one line: " << run.output;
    EXPECT_FALSE(std::filesystem::exists(fresh)) << shown;
  }
}

TEST(OptionsTest, TheScenesTheCommandLineAcceptsAreTheOnesTheProgramRegisters) {
  testing_support::TempDir dir;
  const tinkerlight::SceneRegistry registry(dir.path());
  engine::SceneManager scenes;
  tinkerlight::RunReport report;
  registry.RegisterScenes(scenes, report);
  std::vector<std::string> accepted(tinkerlight::SceneRegistry::SceneNames().begin(),
                                    tinkerlight::SceneRegistry::SceneNames().end());
  std::vector<std::string> registered = scenes.Names();
  std::sort(accepted.begin(), accepted.end());
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(accepted, registered);
}
