#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TempDir.h"

using testing_support::RunTinkerlight;

namespace {

// The game with the built world, played with the mouse alone: the pad's
// buttons lie over the talk, the riddle sheet and the pause menu.
TEST(PointerPlayTest, AMousePlayerTalksOpensTheConsoleOverTheSheetAndOverThePauseMenu) {
  testing_support::TempDir dir;
  const auto script = dir.path() / "mouse.script";
  std::ofstream(script) << testing_support::kPastTheFirstTutorial
                        << "warp Rock00\n"
                           "press-ui AButton\n"
                           "expect-mode Talk\n"
                           "press-ui AButtonOK\n"
                           "wait 2\n"
                           "expect-window RiddleSheetNazo2_DelRock open\n"
                           "press-ui BButton\n"
                           "expect-mode Console\n"
                           "press-ui KeyboardEscapeButton\n"
                           "expect-mode Talk\n"
                           "expect-window RiddleSheetNazo2_DelRock open\n"
                           "press-ui BButton\n"
                           "press-ui D\npress-ui E\npress-ui L\npress-ui R\npress-ui O\npress-ui C\npress-ui K\n"
                           "press-ui KeyboardEnterButton\n"
                           "wait 120\n"
                           "expect-mode Tutorial2\n"
                           "click 960 540\nwait 2\nclick 960 540\nwait 2\n"
                           "expect-mode Walk\n"
                           "press-ui PauseButton\n"
                           "expect-mode Pause\n"
                           "press-ui BButton\n"
                           "expect-mode PauseConsole\n"
                           "press-ui KeyboardEscapeButton\n"
                           "expect-mode Pause\n"
                           "press-ui PauseBackButton\n"
                           "expect-mode Walk\n";
  const auto run = RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn",
                                   "--scene", "Game", "--script", script.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
