/*
 * Runs the program straight in the Game scene on a small generated world and checks that scripts
 * can read and press its windows, buttons and texts by name. The fixture writes the map and points
 * the assets variable at it before a test body runs, and clears the variable afterwards. Script
 * results come back as the exit code and the captured output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "TempDir.h"
#include "TestWorld.h"

using testing_support::RunTinkerlight;

namespace {

// The program on the small test world, with scripts that work its windows.
class UiScriptRunTest : public ::testing::Test {
 protected:
  // The members are complete before this body runs, so the world's folder is known here. The map
  // has to be written before any run, because the program is started with this folder as its
  // assets.
  UiScriptRunTest() {
    setenv("TINKERLIGHT_ASSETS_DIR", world.root.c_str(), 1);
    world.WriteMap();
  }
  ~UiScriptRunTest() override { unsetenv("TINKERLIGHT_ASSETS_DIR"); }

  testing_support::ProgramResult Run(const std::string& script) {
    std::ofstream(scriptFile) << script;
    return RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn", "--scene",
                           "Game", "--script", scriptFile.string()});
  }

  // Declared before the world and the script path, which both take their location from it.
  testing_support::TempDir dir;
  scene_test::TestWorld world{dir.path() / "assets"};
  std::filesystem::path scriptFile = dir.path() / "ui.script";
};

TEST_F(UiScriptRunTest, PressUiClicksTheGameScenesButtonsAndFailsTheRunOnAHiddenOne) {
  const auto run = Run(std::string(testing_support::kPastTheFirstTutorial) +
                       "expect-window Controller open\n"
                       "expect-text LeftBugNumberText 残バグ : 2\n"
                       "press-ui AButton\n"
                       "flag Rock00_DelRock on\n"
                       "expect-text LeftBugNumberText 残バグ : 1\n"
                       "expect-window DialogWindow closed\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;

  // This run replaces the script file but keeps the same data folder. The refused press is on the
  // second line of the new script, hence the 2 in the expected message.
  const auto hidden = Run("wait 2\npress-ui DialogCenterButton\n");
  EXPECT_EQ(hidden.exitCode, 1) << hidden.output;
  EXPECT_NE(hidden.output.find("ui.script:2: press-ui: \"DialogCenterButton\" is not shown"), std::string::npos)
      << hidden.output;
}

TEST_F(UiScriptRunTest, ListUiPrintsTheStartingScenesNamesAndExits) {
  const auto run = RunTinkerlight({"--list-ui", "--data-dir", (dir.path() / "data").string(), "--scene", "Game"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // As the scene is built: the counter opens once the saved game is loaded, in the first frame.
  for (const char* line : {"window Controller shown", "window DialogWindow hidden", "window LeftBugNumber hidden",
                           "button LeftMenuCommandButton hidden", "button DialogLeftButton hidden",
                           "text LeftBugNumberText hidden", "text DialogMessageText hidden"}) {
    // The added line break ties the match to the end of the line, so a name followed by further
    // text does not count.
    EXPECT_NE(run.output.find(std::string(line) + "\n"), std::string::npos) << line << " in\n" << run.output;
  }
}

}  // namespace
