#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TempDir.h"

// What the player writes on the memo pad is still there when the game is
// started again: drawn with the mouse, kept by the pad's back button.
namespace {

using testing_support::kPastTheFirstTutorial;
using testing_support::TempDir;

// From walking: the console, and the memo button beside it.
constexpr const char* kOpenTheMemoPad =
    "tap x\nwait 2\nexpect-mode Console\npress-ui LeftMenuMemoButton\nexpect-window MemoPad open\n";

class MemoSurvivesRestartTest : public ::testing::Test {
 protected:
  testing_support::ProgramResult Play(const std::string& script) {
    std::ofstream(scriptFile) << script;
    return testing_support::RunTinkerlight({"--headless", "--data-dir", data.string(), "--log-level", "info", "--scene",
                                            "Game", "--script", scriptFile.string()});
  }

  TempDir dir;
  std::filesystem::path data = dir.path() / "data";
  std::filesystem::path scriptFile = dir.path() / "play.script";
};

TEST_F(MemoSurvivesRestartTest, AStrokeDrawnAndKeptIsOnThePadAfterARestart) {
  const auto first = Play(std::string(kPastTheFirstTutorial) + kOpenTheMemoPad +
                          "expect-memo 0 0\n"
                          "drag 500 500 1100 700 30\nwait 2\n"
                          "expect-memo 0 1\n"
                          "press-ui MemoBackButton\nexpect-window MemoPad closed\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const auto again = Play(std::string(kPastTheFirstTutorial) + kOpenTheMemoPad + "expect-memo 0 1\nexpect-memo 1 0\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST_F(MemoSurvivesRestartTest, AStrokeNotKeptByTheBackButtonIsGoneAfterARestart) {
  const auto first = Play(std::string(kPastTheFirstTutorial) + kOpenTheMemoPad +
                          "drag 500 500 1100 700 30\nwait 2\nexpect-memo 0 1\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const auto again = Play(std::string(kPastTheFirstTutorial) + kOpenTheMemoPad + "expect-memo 0 0\n");
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

}  // namespace
