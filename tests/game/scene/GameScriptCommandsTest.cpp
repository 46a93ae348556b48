/*
 * Checks the script commands that steer and inspect the game: flag, warp and the expect-...
 * checks. Read writes the test world, collects its names and parses the script, so wrong names are
 * reported while parsing. Play adds the rest: it loads the scene and steps frames with the runner
 * taking part. A test that changes the world must do so before calling either.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/input/script/ScriptRunner.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameScriptCommands.h"
#include "game/system/FlagManager.h"
#include "game/world/PlayerBehaviour.h"

namespace {

using App::scripts::System::NamesOf;
using App::scripts::System::RegisterGameScriptCommands;
using scene_test::json;

class GameScriptCommandsTest : public scene_test::SceneTest {
 protected:
  // Reads `text` with the world's names known, as the program does.
  bool Read(const std::string& text, bool withNames = true) {
    std::string error;
    const auto checked = App::scripts::System::LoadGameWorld(world.WriteMap(), world.sprites, &error);
    // Without the names the commands cannot tell at parse time whether a place exists, and leave
    // that to the moment the line runs.
    RegisterGameScriptCommands(runner.commands(), withNames ? std::optional(NamesOf(checked->map)) : std::nullopt);
    return runner.Parse(text, "walk.script");
  }

  // Plays the script in the game scene until it ends; false when a check failed.
  bool Play(const std::string& text, bool withNames = true) {
    EXPECT_TRUE(Read(text, withNames)) << (runner.errors().empty() ? "" : runner.errors().front());
    LoadScene();
    runtime.AddParticipantFirst(runner);
    // Stops after 600 frames at the latest; a script still running then fails the check below the
    // loop.
    for (int frame = 0; frame < 600 && !runner.finished() && !runner.failed(); ++frame) runtime.StepFrame();
    runtime.RemoveParticipant(runner);
    EXPECT_TRUE(runner.finished() || runner.failed());
    return !runner.failed();
  }

  engine::ScriptRunner runner{input};
};

TEST_F(GameScriptCommandsTest, BadLinesAreReportedWithTheirLineBeforeAnythingRuns) {
  EXPECT_FALSE(
      Read("flag Nope on\n"
           "flag Rock00_DelRock maybe\n"
           "warp Nowhere\n"
           "expect-near Far\n"
           "expect-bugs -1\n"
           "expect-flag Rock00_DelRock\n"
           "warp Rock00\n"
           "expect-near none\n"));
  // Six errors for eight lines: the last two lines are valid, and parsing goes on after a bad
  // line. Far is a point, which warp accepts but expect-near, asking for a gimmick, does not.
  const std::vector<std::string> expected = {
      "walk.script:1: flag: no flag is named \"Nope\"",
      "walk.script:2: flag: \"maybe\" is neither on nor off",
      "walk.script:3: warp: the world has no gimmick, event zone or point named \"Nowhere\"",
      "walk.script:4: expect-near: the world has no gimmick named \"Far\"",
      "walk.script:5: expect-bugs: \"-1\" is no number of bugs",
      "walk.script:6: expect-flag needs 2 arguments",
  };
  const auto& errors = runner.errors();
  ASSERT_EQ(errors.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Looks for the text within the message, which may say more.
    EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
  }
}

TEST_F(GameScriptCommandsTest, WarpPutsThePlayerBesideTalkableGimmicksAndPoints) {
  // The sign is checked twice, at once and after five more frames, so the player must also stay
  // near it.
  EXPECT_TRUE(
      Play("wait 2\n"
           "warp Rock00\n"
           "expect-near Rock00\n"
           "warp Sign00\n"
           "expect-near Sign00\n"
           "wait 5\n"
           "expect-near Sign00\n"
           "warp BehindHedge\n"
           "expect-near none\n"
           "warp EventController02/_PlayerPos\n"
           "warp Far\n"
           "expect-near none\n"))
      << runner.failureMessage();
  // The place of the last warp, the point Far.
  EXPECT_EQ(Player().Position(), (engine::Vec3{28.0f, -4.0f, 0.0f}));
}

TEST_F(GameScriptCommandsTest, WarpTakesTheFirstFreeSideOfAGimmick) {
  // A wall right under the rock: the player goes to its left instead.
  json ledge = scene_test::Rectangle(20, "Ledge", 3.5 * 16, 20 * 16, 32, 16);
  ledge["type"] = "Wall";
  // Added before Play, which writes the map out and loads it.
  world.Layer("walls")["objects"].push_back(ledge);
  EXPECT_TRUE(Play("wait 1\nwarp Rock00\nexpect-near Rock00\n")) << runner.failureMessage();
  const engine::Vec3 at = Player().Position();
  // The rock's left side is at x 4. The body's centre stands half its width and a gap of 0.1 to
  // the left of that.
  EXPECT_NEAR(at.x, 4.0f - App::scripts::System::kPlayerBodySize.x / 2.0f - 0.1f, 1e-4);
  // The body, at the feet, lined up with the rock's middle (y -19.5).
  EXPECT_NEAR(at.y, -19.5f - App::scripts::System::kPlayerBodyOffset.y, 1e-4);
}

TEST_F(GameScriptCommandsTest, FlagChangesReselectTheWorldAndRecountTheBugs) {
  // The count goes 2, 1, 0 and back to 1: turning the rock's flag off brings its bug back.
  EXPECT_TRUE(
      Play("wait 1\n"
           "expect-bugs 2\n"
           "expect-flag LeftBugOne off\n"
           "flag Rock00_DelRock on\n"
           "expect-bugs 1\n"
           "expect-flag LeftBugOne on\n"
           "flag Npc01__Bugy_DelBugy on\n"
           "expect-bugs 0\n"
           "expect-flag LeftBugZero on\n"
           "flag Rock00_DelRock off\n"
           "expect-bugs 1\n"))
      << runner.failureMessage();
  // A flag set by a script reaches the saved game as well.
  EXPECT_EQ(store->GetInt("REPAIR_Npc01__Bugy_DelBugy"), 1);
}

TEST_F(GameScriptCommandsTest, AFailedCheckNamesItsLineAndWhatWasFound) {
  // The script parses well and fails while running, at its second line, since both bugs are still
  // there.
  EXPECT_FALSE(Play("wait 1\nexpect-bugs 0\n"));
  EXPECT_EQ(runner.failureMessage(), "walk.script:2: expect-bugs: 2 bugs left, not 0");
}

TEST_F(GameScriptCommandsTest, WithoutTheWorldsNamesAnUnknownPlaceFailsWhenItsLineRuns) {
  // The same unknown name is a parse error when the world's names are given; here Play gets past
  // parsing and the warp itself fails.
  EXPECT_FALSE(Play("wait 1\nwarp Nowhere\n", false));
  EXPECT_EQ(runner.failureMessage(), "walk.script:2: warp: the scene has no place named \"Nowhere\"");
}

}  // namespace
