#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TempDir.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
 protected:
  LogFileTest() { engine::Log::SetConsoleLevel(engine::LogLevel::Off); }
  ~LogFileTest() override {
    engine::Log::CloseFile();
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  }

  // One start of the game that writes about `bytes` to its log, then `marker`.
  void Run(std::size_t bytes, const std::string& marker) {
    ASSERT_TRUE(engine::Log::OpenFile(file.string()));
    const std::string line(999, 'x');
    for (std::size_t written = 0; written < bytes; written += line.size()) engine::Log::Debug(line);
    engine::Log::Info(marker);
    engine::Log::CloseFile();
  }

  static bool Holds(const fs::path& path, const std::string& text) {
    std::ifstream in(path);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    return content.find(text) != std::string::npos;
  }

  testing_support::TempDir dir;
  fs::path file = dir.path() / "tinkerlight.log";
};

TEST_F(LogFileTest, RunsAppendUntilTheFileIsFullThenOlderFilesMoveUp) {
  Run(300'000, "[Test] run 1");
  Run(300'000, "[Test] run 2");
  EXPECT_TRUE(Holds(file, "[Test] run 1")) << "a new run adds to the log of the last one";
  EXPECT_TRUE(Holds(file, "[Test] run 2"));
  EXPECT_FALSE(fs::exists(dir.path() / "tinkerlight.1.log"));

  for (int run = 3; run <= 12; ++run) Run(700'000, "[Test] run " + std::to_string(run));
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) total += entry.file_size();
  EXPECT_LE(fs::file_size(file), engine::Log::kLogFileBytes);
  for (const char* older : {"tinkerlight.1.log", "tinkerlight.2.log", "tinkerlight.3.log"}) {
    ASSERT_TRUE(fs::exists(dir.path() / older)) << older;
    EXPECT_LE(fs::file_size(dir.path() / older), engine::Log::kLogFileBytes) << older;
  }
  EXPECT_FALSE(fs::exists(dir.path() / "tinkerlight.4.log"));
  EXPECT_LE(total, (engine::Log::kOlderLogFiles + 1) * engine::Log::kLogFileBytes);
  EXPECT_TRUE(Holds(file, "[Test] run 12")) << "the newest lines are in the file the game writes";
}

TEST_F(LogFileTest, OpeningAnotherFileStopsWritingTheFirst) {
  ASSERT_TRUE(engine::Log::OpenFile(file.string()));
  const fs::path second = dir.path() / "second.log";
  ASSERT_TRUE(engine::Log::OpenFile(second.string()));
  engine::Log::Info("[Test] only in the second");
  engine::Log::CloseFile();
  EXPECT_TRUE(Holds(second, "[Test] only in the second"));
  EXPECT_FALSE(Holds(file, "[Test] only in the second"));
}

// A game killed (a crash, a power cut, SIGKILL) keeps in its log file every
// line it logged before: the file is the one place a player finds them.
TEST_F(LogFileTest, EveryLineLoggedBeforeTheGameIsKilledIsInTheFile) {
  using namespace std::chrono_literals;
  const fs::path first = dir.path() / "first.png";
  const fs::path second = dir.path() / "second.png";
  const fs::path script = dir.path() / "run.script";
  std::ofstream(script) << "wait 2\nscreenshot " << first.string() << "\nwait 2\nscreenshot " << second.string()
                        << "\nwait 100000000\n";
  testing_support::BackgroundTinkerlight game({"--headless", "--data-dir", dir.str(), "--log-level", "info", "--scene",
                                               "EngineCheck", "--script", script.string()},
                                              testing_support::TestEnvironment(), dir.path() / "output.txt");
  ASSERT_TRUE(game.started());
  // The log writes each line to the terminal first, then to the file: once the
  // second line is on the terminal, the first is done with.
  ASSERT_TRUE(game.WaitForOutput("[Capture] wrote " + second.string(), 60s)) << game.Wait().output;
  game.Signal(SIGKILL);
  game.Wait();
  EXPECT_TRUE(Holds(dir.path() / "logs" / "tinkerlight.log", "[Capture] wrote " + first.string()));
}

}  // namespace
