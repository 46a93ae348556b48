#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TempDir.h"
#include "TestWorld.h"

// Keys and clicks reach only the topmost window: each case opens a window
// over another and plays keys and clicks that would act beneath it.
namespace {

using testing_support::RunTinkerlight;

struct Case {
  const char* name;
  std::string script;
};

std::string PastTheTutorial(const std::string& rest) {
  return std::string(testing_support::kPastTheFirstTutorial) + rest;
}

TEST(InputOwnerRunTest, NoKeyOrClickActsBeneathTheTopmostWindow) {
  const Case cases[] = {
      {"a tutorial over the walk",
       "wait 40\nexpect-mode Tutorial\ntap X\ntap Escape\ntap Q\nhold Right 10\nwait 2\nexpect-mode Tutorial\n"
       "expect-window ConsoleWindow closed\nexpect-window PauseVeil closed\n"},
      {"the console over the walk",
       PastTheTutorial("tap X\nwait 2\nexpect-mode Console\ntype ZX\nwait 2\nexpect-mode Console\n"
                       "expect-text ConsoleLine0 >>ZX\ntap Escape\nwait 2\nexpect-mode Walk\n"
                       "expect-window PauseVeil closed\n")},
      {"the pause menu over the walk",
       PastTheTutorial("tap Escape\nwait 5\nexpect-mode Pause\ntap Q\nhold Right 10\nwait 2\nexpect-mode Pause\n"
                       "tap X\nwait 2\nexpect-mode PauseConsole\n")},
      {"the console over the pause menu",
       PastTheTutorial("tap Escape\nwait 5\ntap X\nwait 2\nexpect-mode PauseConsole\ntype ZX\n"
                       "expect-text ConsoleLine0 >>ZX\ntap Escape\nwait 2\nexpect-mode Pause\n"
                       "expect-window PauseVeil open\n")},
      {"a tutorial over the pause menu",
       PastTheTutorial("tap Escape\nwait 5\npress-ui PauseTutorialButton\nwait 5\npress-ui PauseTutorialButton0\n"
                       "wait 2\nexpect-window Tutorial00 open\ntap X\ntap Escape\ntap Q\nwait 2\n"
                       "expect-mode Pause\nexpect-window Tutorial00 open\nexpect-window PauseTutorial open\n"
                       "expect-window ConsoleWindow closed\n")},
      {"a pause page over the walk",
       PastTheTutorial("tap Escape\nwait 5\npress-ui PauseSettingButton\nwait 5\nexpect-window PauseSetting open\n"
                       "hold Right 10\ntap Q\nwait 2\nexpect-mode Pause\nexpect-window PauseSetting open\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    scene_test::TestWorld world{dir.path() / "assets"};
    setenv("TINKERLIGHT_ASSETS_DIR", world.root.c_str(), 1);
    world.WriteMap();
    const std::filesystem::path script = dir.path() / "owner.script";
    std::ofstream(script) << c.script;
    const auto run = RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn",
                                     "--scene", "Game", "--script", script.string()});
    unsetenv("TINKERLIGHT_ASSETS_DIR");
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
}

// On the game's own world: a talk, the console over it, a riddle sheet, its tutorial and the word wheels.
TEST(InputOwnerRunTest, NoKeyActsBeneathATalkOrWhatItShows) {
  const std::string script =
      "wait 40\nexpect-mode Tutorial\nclick 960 540\nwait 2\nclick 960 540\nwait 2\nclick 960 540\nwait 2\n"
      "expect-mode Walk\n"
      // The talk: the item and pause keys act on nothing beneath it.
      "warp Npc07\ntap Z\nwait 2\nexpect-mode Talk\nexpect-text MessageName NAVY\ntap Q\ntap Escape\nwait 2\n"
      "expect-mode Talk\nexpect-window PauseVeil closed\nexpect-window ItemWindow closed\n"
      // The console over the talk: its Z is a letter and turns no page beneath.
      "tap X\nwait 5\nexpect-mode Console\ntype Z\nexpect-text ConsoleLine0 >>Z\ntap Escape\nwait 5\n"
      "expect-mode Talk\nexpect-window MessageWindow open\n"
      // Through the pages to the sheet and its tutorial, which takes the keys.
      "tap Z\nwait 2\ntap Z\nwait 2\ntap Z\nwait 2\nexpect-window RiddleSheetNazo10_Mail open\ntap Z\nwait 2\n"
      "expect-window Tutorial03 open\ntap X\ntap Q\ntap Escape\nwait 2\nexpect-mode Talk\n"
      "expect-window Tutorial03 open\nexpect-window ConsoleWindow closed\n"
      "tap Z\nwait 2\ntap Z\nwait 2\ntap Z\nwait 2\nexpect-window Tutorial03 closed\nwait 2\n"
      // The word wheels: the item key acts on nothing beneath them; X leaves them and opens no console.
      "expect-mode NazoInput\ntap Q\nwait 2\nexpect-mode NazoInput\nexpect-window PauseVeil closed\n"
      "tap X\nwait 2\nexpect-mode Walk\nexpect-window ConsoleWindow closed\nexpect-window PauseVeil closed\n";
  testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "owner.script";
  std::ofstream(file) << script;
  const auto run = RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn",
                                   "--scene", "Game", "--script", file.string()});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
