/*
 * Plays the built game headless through scripted pointer presses and checks the modes, windows,
 * texts and flags it passes through. Each test writes a script into its own temporary directory,
 * runs the program to its end with RunTinkerlight and then looks at the exit code. The
 * expectations are lines of the script and are judged inside the launched process, so a test sees
 * just the exit code and the captured output. Both scripts start with kPastTheFirstTutorial,
 * because their later steps need the game to be in Walk mode.
 */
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
  // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
  // closed before the program reads it. BButton is pressed in two settings: over the sheet it must
  // give Console, over the pause menu PauseConsole, and Escape must lead back to the mode it came
  // from. The second visit to the console spells DELROCK key by key before Enter.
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
  // A crash fails here too, since RunTinkerlight reports death by a signal as 128 plus its number,
  // and a program that could not start as -1.
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// NAVY's letter with the mouse: every wheel's arrows turn it, none lies under
// an invisible confirm, and the window's own button confirms.
TEST(PointerPlayTest, AMousePlayerTurnsEveryWheelOfARiddleAndConfirmsItOnItsButton) {
  testing_support::TempDir dir;
  const auto script = dir.path() / "riddle.script";
  // The first press on Wheel2Down is checked alone: the mode must stay NazoInput, which shows that
  // the arrow did not confirm, and the word must read い. The whole setting is wheel 1 down once,
  // wheel 2 down three times (that first press included), wheel 3 up four times and wheel 4 up
  // twice. The flag is checked as off just before Confirm and as on after it, so the change can be
  // put down to that button.
  std::ofstream(script) << testing_support::kPastTheFirstTutorial
                        << "warp Npc07\n"
                           "press-ui AButton\n"
                           "press-ui AButtonOK\nwait 2\npress-ui AButtonOK\nwait 2\npress-ui AButtonOK\nwait 2\n"
                           "expect-window RiddleSheetNazo10_Mail open\n"
                           "press-ui AButtonOK\nwait 2\n"
                           "expect-window Tutorial03 open\n"
                           "click 960 540\nwait 2\nclick 960 540\nwait 2\nclick 960 540\nwait 2\n"
                           "expect-mode NazoInput\n"
                           "press-ui InputNazoWindow2Wheel2Down\n"
                           "expect-mode NazoInput\n"
                           "expect-text InputNazoWindow2Wheel2Word い\n"
                           "expect-text InputNazoWindow2ConfirmLabel けってい\n"
                           "press-ui InputNazoWindow2Wheel1Down\n"
                           "press-ui InputNazoWindow2Wheel2Down\npress-ui InputNazoWindow2Wheel2Down\n"
                           "press-ui InputNazoWindow2Wheel3Up\npress-ui InputNazoWindow2Wheel3Up\n"
                           "press-ui InputNazoWindow2Wheel3Up\npress-ui InputNazoWindow2Wheel3Up\n"
                           "press-ui InputNazoWindow2Wheel4Up\npress-ui InputNazoWindow2Wheel4Up\n"
                           "expect-mode NazoInput\n"
                           "expect-flag Nazo_GardWife off\n"
                           "press-ui InputNazoWindow2Confirm\n"
                           "wait 30\n"
                           "expect-flag Nazo_GardWife on\n"
                           "expect-mode NazoSuccessTalk\n";
  const auto run = RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn",
                                   "--scene", "Game", "--script", script.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
