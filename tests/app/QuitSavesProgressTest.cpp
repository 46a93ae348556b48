#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "ProgramRun.h"
#include "TempDir.h"
#include "TestWorld.h"
#include "WindowCloser.h"
#include "engine/prefs/PreferencesStore.h"

using namespace std::chrono_literals;
using testing_support::BackgroundTinkerlight;
using testing_support::TempDir;

namespace {

// How a player (or the desktop) ends a windowed game that has been played for a while.
struct Ending {
  const char* what;
  std::vector<std::string> extraArgs;
  // Ends the running game; false when it could not.
  std::function<bool(const BackgroundTinkerlight&)> end;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.what; }

bool CloseTheWindow(const BackgroundTinkerlight& game) { return testing_support::CloseWindowOf(game.pid(), 5s); }

std::function<bool(const BackgroundTinkerlight&)> SendSignal(int signal) {
  return [signal](const BackgroundTinkerlight& game) {
    game.Signal(signal);
    return true;
  };
}

// 150 game steps take at least 149/60 s in a window.
bool LetTheFramesRunOut(const BackgroundTinkerlight&) { return true; }

constexpr std::chrono::milliseconds kPlayed = 2500ms;

// In a window the game never steps ahead of real time, so the play time it
// stores covers at least the steps it ran, less the few around the scene's
// start. The bound comes from the game's own count, never from the test's
// clock: a busy machine runs fewer steps, and the bound shrinks with them.
constexpr double kStepMs = 1000.0 / 60.0;
constexpr int kStepsOutsidePlay = 3;

int StepsRun(const std::filesystem::path& reportFile) {
  std::ifstream in(reportFile);
  const auto report = nlohmann::json::parse(in, nullptr, false);
  return report.is_object() ? report.value("frames", 0) : 0;
}

class QuitSavesProgressTest : public ::testing::TestWithParam<Ending> {
 protected:
  QuitSavesProgressTest() { setenv("TINKERLIGHT_ASSETS_DIR", world.root.c_str(), 1); }
  ~QuitSavesProgressTest() override { unsetenv("TINKERLIGHT_ASSETS_DIR"); }

  TempDir dir;
  scene_test::TestWorld world{dir.path() / "assets"};
};

TEST_P(QuitSavesProgressTest, ThePlayTimeAndTheLastFlagAreOnDiskAfterTheGameEnds) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (the suite runs under xvfb-run)";
  world.WriteMap();
  const auto script = dir.path() / "play.script";
  std::ofstream(script) << "wait 2\nflag Rock00_DelRock on\n";
  std::vector<std::string> args{"--window",    "640x360",       "--data-dir", (dir.path() / "data").string(),
                                "--log-level", "info",          "--scene",    "Game",
                                "--script",    script.string(), "--report",   (dir.path() / "report.json").string()};
  args.insert(args.end(), GetParam().extraArgs.begin(), GetParam().extraArgs.end());

  BackgroundTinkerlight game(args, testing_support::WindowedEnvironment(), dir.path() / "output.txt");
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.WaitForOutput("[Scene] load Game", 20s)) << game.Wait().output;
  std::this_thread::sleep_for(kPlayed);
  ASSERT_TRUE(GetParam().end(game));
  const auto result = game.Wait();
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const int steps = StepsRun(dir.path() / "report.json");
  ASSERT_GT(steps, 30) << "the game played for a while before it ended";

  const auto store = engine::PreferencesStore::Open(dir.path() / "data" / "prefs.sqlite");
  const int playTime = store->GetInt("REPAIR_PlayTime");
  EXPECT_GE(playTime, (steps - kStepsOutsidePlay) * kStepMs)
      << "the time played up to the end is stored (" << steps << " steps ran)";
  EXPECT_EQ(store->GetInt("REPAIR_Rock00_DelRock"), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, QuitSavesProgressTest,
                         ::testing::Values(Ending{"WindowClosed", {}, CloseTheWindow},
                                           Ending{"Terminated", {}, SendSignal(SIGTERM)},
                                           Ending{"Interrupted", {}, SendSignal(SIGINT)},
                                           Ending{"HungUp", {}, SendSignal(SIGHUP)},
                                           Ending{"FramesRunOut", {"--frames", "150"}, LetTheFramesRunOut}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace
