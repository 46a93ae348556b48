#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "TempDir.h"
#include "TestWorld.h"
#include "engine/prefs/PreferencesStore.h"

using testing_support::kPastTheFirstTutorial;
using testing_support::RunTinkerlight;
using testing_support::TempDir;

namespace {

// The program on the small test world (tests/game/scene/TestWorld.h) instead of the built assets.
class GameRunTest : public ::testing::Test {
 protected:
  GameRunTest() { setenv("TINKERLIGHT_ASSETS_DIR", world.root.c_str(), 1); }
  ~GameRunTest() override { unsetenv("TINKERLIGHT_ASSETS_DIR"); }

  testing_support::ProgramResult Run(const std::string& script) {
    world.WriteMap();
    std::ofstream(scriptFile) << script;
    return RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn", "--scene",
                           "Game", "--script", scriptFile.string(), "--report", reportFile.string()});
  }

  nlohmann::json Report() const {
    std::ifstream in(reportFile);
    return nlohmann::json::parse(in, nullptr, false);
  }

  TempDir dir;
  scene_test::TestWorld world{dir.path() / "assets"};
  std::filesystem::path scriptFile = dir.path() / "walk.script";
  std::filesystem::path reportFile = dir.path() / "report.json";
};

TEST_F(GameRunTest, TheReportTellsWhereThePlayerIsAndWhatTheWorldHoldsAfterTheScript) {
  const auto run = Run("wait 2\nwarp Rock00\nexpect-near Rock00\nflag Rock00_DelRock on\nexpect-bugs 1\nwait 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto report = Report();
  EXPECT_EQ(report["scene"], "Game");
  EXPECT_NEAR(report["player_position"]["x"].get<double>(), 4.5, 1e-3);
  // Warped below the rock (bottom edge y -20): the top of the body at the feet stands 0.1 under it.
  EXPECT_NEAR(report["player_position"]["y"].get<double>(), -20.35, 1e-3);
  const auto& flags = report["flags_on"];
  for (const char* flag : {"None", "Rock00_DelRock", "LeftBugOne"}) {
    EXPECT_NE(std::find(flags.begin(), flags.end(), flag), flags.end()) << flag;
  }
  EXPECT_EQ(std::find(flags.begin(), flags.end(), "LeftBugZero"), flags.end());
  EXPECT_EQ(report["bug_count"], 1);

  // The flag was saved: the next run starts with the rock repaired.
  ASSERT_EQ(Run("wait 2\nexpect-flag Rock00_DelRock on\nexpect-bugs 1\n").exitCode, 0);
}

TEST_F(GameRunTest, ADragOnTheOnScreenStickWalksThePlayer) {
  // The stick's ring rests at (400, 250) on the canvas, 830 pixels down a 1080-pixel screen.
  const auto run = Run(std::string(kPastTheFirstTutorial) + "warp Rock00\ndrag 400 830 520 830 40\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto report = Report();
  EXPECT_GT(report["player_position"]["x"].get<double>(), 4.5 + 1.0) << "walked right";
  EXPECT_NEAR(report["player_position"]["y"].get<double>(), -20.35, 1e-3);
}

TEST_F(GameRunTest, AScriptNamingWhatTheWorldLacksIsRefusedBeforeItRuns) {
  const auto run = Run("wait 2\nwarp Rock99\nflag Rock00_DelRok on\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("walk.script:2: warp: the world has no gimmick, event zone or point named \"Rock99\""),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("walk.script:3: flag: no flag is named \"Rock00_DelRok\""), std::string::npos)
      << run.output;
}

TEST_F(GameRunTest, AFailedCheckEndsTheRunWithItsLine) {
  const auto run = Run("wait 2\nexpect-bugs 0\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("walk.script:2: expect-bugs: 2 bugs left, not 0"), std::string::npos) << run.output;
  EXPECT_EQ(Report()["bug_count"], 2);
}

TEST_F(GameRunTest, AWorldThatCannotBeBuiltFailsTheStartWithItsReason) {
  world.Layer("walls")["objects"][0]["width"] = 1e30;
  const auto run = Run("wait 2\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("cannot build the world: world.tmj: layer 'walls': object 'EastWall' (id 1): lies outside "
                            "the map"),
            std::string::npos)
      << run.output;
}

// Straight into the game, without the title that sets the name: a saved game goes on under its own.
TEST_F(GameRunTest, AGameEnteredWithoutTheTitleGoesOnUnderTheSavedName) {
  std::filesystem::create_directories(dir.path() / "data");
  {
    auto store = engine::PreferencesStore::Open(dir.path() / "data" / "prefs.sqlite");
    store->SetInt("REPAIR_IsStart", 1);
    store->SetInt("REPAIR_Rock00_DelRock", 1);
    store->SetString("REPAIR_NAME", "ZED");
    ASSERT_TRUE(store->Flush());
  }
  const auto run =
      Run("wait 40\nexpect-mode Walk\ntap X\nwait 2\ntype XYZ\ntap Return\nwait 2\n"
          "expect-mode ConsoleFailedTalk\nexpect-text MessageName ZED\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
