/*
 * Plays the same script twice, once headless and once in a window, and requires both reports to
 * agree on everything but timing and the window itself. Args() gives the two runs the same seed,
 * scene and frame count but separate data folders and report files, so neither starts from the
 * other's save. The fixture points the program at a small test world through an environment
 * variable, and the map must be written before the first run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "TempDir.h"
#include "TestWorld.h"

using namespace std::chrono_literals;
using testing_support::TempDir;

namespace {

// A walk past the rock and along the east wall, a repair and a talk: movers,
// physics contacts, timers and the message window all take part.
constexpr const char* kScript =
    "wait 3\n"
    "hold Right 40\n"
    "hold Up 25\n"
    "press Right\n"
    "press Up\n"
    "wait 70\n"
    "release Up\n"
    "release Right\n"
    "flag Rock00_DelRock on\n"
    "warp Sign00\n"
    "tap Z\n"
    "wait 20\n"
    "hold Left 30\n";
// Text because it goes onto the command line. The test compares the report with the number 240, so
// change both together.
constexpr const char* kFrames = "240";

// What the run did, without what only says how fast the machine was.
nlohmann::json GameOutcome(const std::filesystem::path& reportFile) {
  std::ifstream in(reportFile);
  nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
  // drawn_frames goes too, since a headless run draws only the frames it captures.
  for (const char* timing : {"average_frame_ms", "max_frame_ms", "first_frame_ms", "peak_memory_mb", "drawn_frames"}) {
    report.erase(timing);
  }
  // Erasing a key that is absent does nothing, so the headless report passes through unchanged.
  report.erase("window");  // only a windowed run has one
  return report;
}

class DeterminismTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so world.root is already set.
  DeterminismTest() { setenv("TINKERLIGHT_ASSETS_DIR", world.root.c_str(), 1); }
  ~DeterminismTest() override { unsetenv("TINKERLIGHT_ASSETS_DIR"); }

  std::vector<std::string> Args(const std::string& run) const {
    return {"--data-dir",  (dir.path() / run).string(),
            "--log-level", "warn",
            "--scene",     "Game",
            "--script",    script.string(),
            "--frames",    kFrames,
            "--seed",      "7",
            "--report",    (dir.path() / (run + ".json")).string()};
  }

  // The order matters: world and script are both initialized from dir.
  TempDir dir;
  scene_test::TestWorld world{dir.path() / "assets"};
  std::filesystem::path script = dir.path() / "walk.script";
};

TEST_F(DeterminismTest, AScriptEndsTheSameInAWindowAsHeadless) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (the suite runs under xvfb-run)";
  world.WriteMap();
  std::ofstream(script) << kScript;

  std::vector<std::string> headless = Args("headless");
  headless.insert(headless.begin(), "--headless");
  const auto headlessRun = testing_support::RunTinkerlight(headless);
  ASSERT_EQ(headlessRun.exitCode, 0) << headlessRun.output;

  std::vector<std::string> windowed = Args("windowed");
  windowed.insert(windowed.begin(), {"--window", "640x360"});
  testing_support::BackgroundTinkerlight windowedRun(windowed, testing_support::WindowedEnvironment(),
                                                     dir.path() / "windowed.txt");
  const auto windowedResult = windowedRun.Wait();
  ASSERT_EQ(windowedResult.exitCode, 0) << windowedResult.output;

  const nlohmann::json expected = GameOutcome(dir.path() / "headless.json");
  // Equality alone would also hold if both runs had stopped early at the same frame.
  EXPECT_EQ(expected["frames"], 240);
  EXPECT_EQ(GameOutcome(dir.path() / "windowed.json"), expected);
}

}  // namespace
