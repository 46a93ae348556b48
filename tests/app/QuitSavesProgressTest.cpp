#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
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
  std::vector<std::string> args{"--window",    "640x360",      "--data-dir", (dir.path() / "data").string(),
                                "--log-level", "info",         "--scene",    "Game",
                                "--script",    script.string()};
  args.insert(args.end(), GetParam().extraArgs.begin(), GetParam().extraArgs.end());

  const auto started = std::chrono::steady_clock::now();
  BackgroundTinkerlight game(args, testing_support::WindowedEnvironment(), dir.path() / "output.txt");
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.WaitForOutput("[Scene] load Game", 20s)) << game.Wait().output;
  std::this_thread::sleep_for(kPlayed);
  ASSERT_TRUE(GetParam().end(game));
  const auto result = game.Wait();
  const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  ASSERT_EQ(result.exitCode, 0) << result.output;

  const auto store = engine::PreferencesStore::Open(dir.path() / "data" / "prefs.sqlite");
  const int playTime = store->GetInt("REPAIR_PlayTime");
  EXPECT_GE(playTime, kPlayed.count() - 100) << "the time played up to the end is stored";
  EXPECT_LE(playTime, ran.count());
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
