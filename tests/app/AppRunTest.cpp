/*
 * Runs the whole program and judges it from outside, by its exit code, its output and the files it
 * leaves behind. The fixture supplies a temporary data folder and the common arguments; a test
 * adds its own, runs the program and reads back the report, the pictures or the log. The exit
 * codes expected here are 0 for a normal end, 2 for a command line or script refused before the
 * run, and 1 for a run that failed. Tests that change the environment or the working folder undo
 * it right after the run, because later tests share this process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "TempDir.h"

using namespace std::chrono_literals;
using testing_support::BackgroundTinkerlight;
using testing_support::RunTinkerlight;
using testing_support::TempDir;

namespace {

// With exceptions off, a missing or broken file gives a discarded value instead of a throw.
// Indexing such a value does throw, so check is_object() first where the report itself is in
// doubt.
nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A PNG signature is 8 bytes long with the letters at bytes 1 to 3. A file shorter than 8 bytes
// fails the read and so counts as no PNG.
bool IsPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  return in && std::string(magic + 1, 3) == "PNG";
}

// GoogleTest builds a new fixture for each test, so no save, log or report carries over from one
// test to the next.
class AppRunTest : public ::testing::Test {
 protected:
  TempDir dir;
  // The engine check scene: these tests are about the program, not the game.
  std::vector<std::string> Headless(std::vector<std::string> extra) const {
    std::vector<std::string> args{"--headless", "--data-dir", dir.str(),    "--log-level",
                                  "warn",       "--scene",    "EngineCheck"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
};

}  // namespace

TEST_F(AppRunTest, VersionAndHelp) {
  const auto version = RunTinkerlight({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("1.00.01"), std::string::npos) << version.output;

  const auto help = RunTinkerlight({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--headless", "--frames", "--script", "--data-dir", "--scene", "--fullscreen", "--window",
                             "--seed", "--log-level", "--screenshot", "--report"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
}

TEST_F(AppRunTest, MistakesOnTheCommandLineAreRefused) {
  // Any nonzero code will do here, while the mistakes below must give exactly 2.
  EXPECT_NE(RunTinkerlight({"--frames", "ten"}).exitCode, 0);
  const auto window = RunTinkerlight(Headless({"--window", "12x9"}));
  EXPECT_EQ(window.exitCode, 2);
  EXPECT_NE(window.output.find("--window"), std::string::npos);
  // A screenshot is asked for as frame, colon, path, as in the "10:" of the next test; this one
  // has no frame.
  const auto shot = RunTinkerlight(Headless({"--screenshot", "nocolon.png"}));
  EXPECT_EQ(shot.exitCode, 2);
  // Written out in full because Headless() already names a scene.
  const auto scene = RunTinkerlight({"--headless", "--data-dir", dir.str(), "--scene", "Nowhere", "--frames", "1"});
  EXPECT_EQ(scene.exitCode, 2);
  EXPECT_NE(scene.output.find("Nowhere"), std::string::npos);
}

TEST_F(AppRunTest, HeadlessRunWritesItsReportAndScreenshots) {
  const auto report = dir.path() / "report.json";
  const auto shot = dir.path() / "frame10.png";
  const auto run =
      RunTinkerlight(Headless({"--frames", "600", "--report", report.string(), "--screenshot", "10:" + shot.string()}));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto json = ReadJson(report);
  EXPECT_EQ(json["frames"], 600);
  EXPECT_EQ(json["drawn_frames"], 1) << "headless, only the captured frame is drawn";
  EXPECT_EQ(json["scene"], "EngineCheck");
  EXPECT_GT(json["average_frame_ms"].get<double>(), 0.0);
  EXPECT_TRUE(IsPng(shot));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "logs" / "tinkerlight.log"));
}

// What a run writes at its end, in a place that was fine when it started
// but cannot take the file then (a full disk; a folder where the picture goes).
TEST_F(AppRunTest, AFileThatCannotBeWrittenFailsTheRunWithOneLine) {
  // /dev/full can be opened but refuses every write with ENOSPC, which is where "No space left on
  // device" comes from. The second case gives an existing folder as the picture's path.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--report", "/dev/full"}, "tinkerlight: cannot write the report to /dev/full: No space left on device\n"},
      {{"--screenshot", "1:" + dir.str()}, "tinkerlight: could not write screenshot " + dir.str() + "\n"}};
  for (const auto& [args, line] : cases) {
    // Two frames, so that the screenshot asked for at frame 1 falls within the run.
    std::vector<std::string> all{"--frames", "2"};
    all.insert(all.end(), args.begin(), args.end());
    const auto run = RunTinkerlight(Headless(all));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    // The first and the last match are the same only if the prefix occurs once. The check above
    // has already shown that it occurs, so this cannot pass by both being npos.
    EXPECT_EQ(run.output.find("tinkerlight: "), run.output.rfind("tinkerlight: ")) << "one line: " << run.output;
  }
}

TEST_F(AppRunTest, ScriptWithABadLineStopsBeforeRunning) {
  const auto script = dir.path() / "bad.script";
  WriteFile(script, "wait 2\npress NOSUCHKEY\n");
  const auto run = RunTinkerlight(Headless({"--script", script.string()}));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("bad.script:2"), std::string::npos) << run.output;
}

TEST_F(AppRunTest, ScriptExpectationsDecideTheExitCode) {
  const auto pass = dir.path() / "pass.script";
  WriteFile(pass, "wait 3\ntap Z\nexpect-log [Scene] load EngineCheck\n");
  const auto report = dir.path() / "report.json";
  const auto ok = RunTinkerlight(Headless({"--script", pass.string(), "--report", report.string()}));
  EXPECT_EQ(ok.exitCode, 0) << ok.output;
  EXPECT_EQ(ReadJson(report)["exit_code"], 0);

  const auto fail = dir.path() / "fail.script";
  WriteFile(fail, "wait 3\nexpect-log this line was never logged\n");
  // Writes to the same report path as the passing run, so the failure text read below also shows
  // that a failed run replaces the report.
  const auto failed = RunTinkerlight(Headless({"--script", fail.string(), "--report", report.string()}));
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.output.find("fail.script:2"), std::string::npos) << failed.output;
  EXPECT_NE(ReadJson(report)["failure"].get<std::string>().find("fail.script:2"), std::string::npos);
}

TEST_F(AppRunTest, AFailedCheckOnBytesThatAreNotUtf8IsReported) {
  const auto script = dir.path() / "bytes.script";
  // In UTF-8, 0xE0 opens a three-byte sequence and must be followed by 0xA0 to 0xBF, so 0xE0 0x80
  // is invalid. By default nlohmann::json throws when it serializes such a string, which would
  // cost the run its report.
  WriteFile(script, "wait 3\nexpect-log \xe0\x80\n");
  const auto report = dir.path() / "report.json";
  const auto run = RunTinkerlight(Headless({"--script", script.string(), "--report", report.string()}));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  const auto json = ReadJson(report);
  ASSERT_TRUE(json.is_object()) << run.output;
  EXPECT_EQ(json["exit_code"], 1);
  EXPECT_NE(json["failure"].get<std::string>().find("bytes.script:2"), std::string::npos) << json;
  // These three bytes are U+FFFD, the replacement character, standing in for the invalid input.
  EXPECT_NE(json["failure"].get<std::string>().find("\xef\xbf\xbd"), std::string::npos) << json;
}

TEST_F(AppRunTest, ScriptedClickPlaysTheSoundAndTheWalkerSlidesAlongTheWall) {
  const auto script = dir.path() / "check.script";
  // The script does the checking: an expect-log that fails makes the exit code 1. The click has to
  // land on the scene's sound button for the first expectation to hold.
  WriteFile(script,
            "wait 5\n"
            "click 1630 945\n"
            "wait 2\n"
            "expect-log [EngineCheck] sound button pressed 1 times\n"
            "wait 300\n"
            "expect-log [EngineCheck] the walker reached the end of the wall\n");
  const auto run = RunTinkerlight(Headless({"--script", script.string()}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(AppRunTest, DamagedSaveStoreIsMovedAsideAndReported) {
  // An SQLite database starts with a fixed header text, so a file of nothing but x cannot be
  // opened as one.
  WriteFile(dir.path() / "prefs.sqlite", std::string(4096, 'x'));
  const auto run = RunTinkerlight({"--headless", "--data-dir", dir.str(), "--scene", "EngineCheck", "--frames", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  bool movedAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    // Only the start of the name is compared, so whatever follows it may vary.
    movedAside |= entry.path().filename().string().starts_with("prefs.sqlite.damaged");
  }
  EXPECT_TRUE(movedAside);
  EXPECT_NE(run.output.find("damaged"), std::string::npos) << run.output;
}

TEST_F(AppRunTest, ABadTextsFileStopsTheStartNamingTheFileAndRow) {
  const std::filesystem::path assets = dir.path() / "assets";
  std::filesystem::create_directories(assets / "texts");
  const std::filesystem::path texts = assets / "texts" / "ja.txt";
  // One file with two mistakes: row 2 has an unknown id, reported with its row number, and the row
  // for Npc00_Name is absent, reported for the file as a whole. Both must show up in the same run.
  WriteFile(texts, "None \" \"\nNpc10_Name \"OWEN\"\n");
  setenv("TINKERLIGHT_ASSETS_DIR", assets.c_str(), 1);
  const auto run = RunTinkerlight(Headless({"--frames", "1"}));
  // Comes before the checks so that later tests run with their usual assets.
  unsetenv("TINKERLIGHT_ASSETS_DIR");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find(texts.string() + ":2: \"Npc10_Name\" is no TextID"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(texts.string() + ": no row for Npc00_Name"), std::string::npos) << run.output;
}

// A session ending (SIGTERM), Ctrl+C (SIGINT) and a closed terminal (SIGHUP)
// end the run the way closing the window does: the progress is saved and the
// report written.
TEST_F(AppRunTest, EachQuitSignalEndsTheRunNormally) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // One report per signal, so a report left by an earlier round cannot pass for this one.
    const auto report = dir.path() / ("report-" + std::to_string(signal) + ".json");
    // The frame count is far too high to be reached, which leaves the signal to end the run. The
    // second --log-level follows the fixture's warn, as the load line has to appear in the output.
    BackgroundTinkerlight game(Headless({"--frames", "100000000", "--log-level", "info", "--report", report.string()}),
                               testing_support::TestEnvironment(), dir.path() / "output.txt");
    ASSERT_TRUE(game.started());
    // A signal sent earlier could meet a program that is still starting up.
    ASSERT_TRUE(game.WaitForOutput("[Scene] load EngineCheck", 60s)) << game.Wait().output;
    game.Signal(signal);
    const auto result = game.Wait();
    EXPECT_EQ(result.exitCode, 0) << "signal " << signal << ": " << result.output;
    const auto json = ReadJson(report);
    ASSERT_TRUE(json.is_object()) << "signal " << signal << ": " << result.output;
    EXPECT_EQ(json["exit_code"], 0) << "signal " << signal;
  }
}

// Whatever goes wrong that the program did not see coming ends the run with
// one line and exit code 1, never an abort: here a relative data folder asked
// for from a working folder that was deleted under the game.
TEST_F(AppRunTest, AnUnexpectedErrorEndsTheRunWithOneLineAndExitCodeOne) {
  const auto startedIn = std::filesystem::current_path();
  const auto gone = dir.path() / "gone";
  std::filesystem::create_directory(gone);
  // The folder must be entered before it is removed. Linux allows removing the working folder of a
  // process, and asking for the current path fails from then on, so the relative "saves" cannot be
  // resolved.
  std::filesystem::current_path(gone);
  std::filesystem::remove(gone);
  const auto run = RunTinkerlight({"--headless", "--frames", "1", "--scene", "EngineCheck", "--data-dir", "saves"});
  // Must happen before anything else needs the current path; left in the removed folder, later
  // calls of current_path() in this process would throw.
  std::filesystem::current_path(startedIn);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(run.output.starts_with("tinkerlight: ")) << run.output;
  // The first line break is also the last character, so the output is exactly one line.
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
}
