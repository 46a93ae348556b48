/*
 * Pins down which script lines ScriptRunner accepts and the exact message for those it refuses.
 * Scripts arrive as text through Parse or from disk through Load; a bad line is reported with the
 * script's name and its line number, and one bad line keeps the whole script from running. A file
 * that cannot be read gives a single message without a line number. The last test covers the table
 * of commands that a script can use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/DataFile.h"
#include "engine/input/Input.h"
#include "engine/input/script/ScriptRunner.h"

using engine::Input;
using engine::ScriptRunner;

TEST(ScriptParseTest, GoodLinesParse) {
  Input input;
  ScriptRunner runner(input);
  // Besides one example of many commands, these lines cover blank lines, indented comments, tabs,
  // trailing spaces and key names in either case.
  const char* script =
      "# a smoke run\n"
      "\n"
      "   # indented comment\n"
      "wait 3\n"
      "  press leftshift  \n"
      "\ttap z\n"
      "release LeftShift\n"
      "hold Space 4\n"
      "click 960 540\n"
      "click 0 1080\n"
      "drag 0 0 1919.5 1080 8\n"
      "type delrock\n"
      "screenshot out/title screen.png\n"
      "expect-log [Flag][A][0 -> 1] # part of the text\n"
      "pad-tap a\n"
      "pad-hold Left 4\n"
      "pad-press RightShoulder\n"
      "pad-release start\n"
      "stick -1 0.5\n"
      "stick-hold 0 1 30\n";
  // The canvas edges count as inside, so 0 and 1080 pass, as does the fraction 1919.5. A "#"
  // starts a comment only at the beginning of a line; after expect-log it belongs to the text,
  // just as the space in the screenshot's name does.
  EXPECT_TRUE(runner.Parse(script, "smoke.txt"));
  EXPECT_TRUE(runner.errors().empty()) << ::testing::PrintToString(runner.errors());
  // Parsing runs nothing, so even "wait 3" is still ahead.
  EXPECT_FALSE(runner.finished());
}

TEST(ScriptParseTest, BadLinesAreReportedWithFileAndLine) {
  struct Case {
    std::string line;
    std::string error;
  };
  // Command names are case-sensitive, unlike key names: "Wait" is unknown. 99999999999 is a whole
  // number but does not fit 32 bits, so it must be refused, not wrapped. "nan" has to fail as a
  // number, because it compares false with both bounds and could slip through a range check.
  const std::vector<Case> cases = {
      {"jump 3", "unknown command \"jump\""},
      {"Wait 3", "unknown command \"Wait\""},
      {"wait", "wait needs 1 argument, got 0 (usage: wait N)"},
      {"wait 1 2", "wait needs 1 argument, got 2 (usage: wait N)"},
      {"wait 0", "\"0\" is not a frame count (a whole number from 1)"},
      {"wait -2", "\"-2\" is not a frame count (a whole number from 1)"},
      {"wait 2.5", "\"2.5\" is not a frame count (a whole number from 1)"},
      {"wait 99999999999", "\"99999999999\" is not a frame count (a whole number from 1)"},
      {"press Enter", "unknown key \"Enter\""},
      {"release", "release needs 1 argument, got 0 (usage: release KEY)"},
      {"tap A B", "tap needs 1 argument, got 2 (usage: tap KEY)"},
      {"hold Z", "hold needs 2 arguments, got 1 (usage: hold KEY N)"},
      {"hold Z many", "\"many\" is not a frame count (a whole number from 1)"},
      {"hold Zed 3", "unknown key \"Zed\""},
      {"click 10", "click needs 2 arguments, got 1 (usage: click X Y)"},
      {"click ten 10", "\"ten\" is not a number"},
      {"click 2000 10", "(2000, 10) is outside the 1920x1080 canvas"},
      {"click 10 -1", "(10, -1) is outside the 1920x1080 canvas"},
      {"click nan nan", "\"nan\" is not a number"},
      {"click 10 NaN", "\"NaN\" is not a number"},
      {"click inf 10", "\"inf\" is not a number"},
      {"drag 0 0 -infinity 10 4", "\"-infinity\" is not a number"},
      {"drag 0 0 10 10", "drag needs 5 arguments, got 4 (usage: drag X1 Y1 X2 Y2 N)"},
      {"drag 0 0 10 10 0", "\"0\" is not a frame count (a whole number from 1)"},
      {"type AB1", "type takes letters A to Z, got \"AB1\""},
      {"type DEL ROCK", "type needs 1 argument, got 2 (usage: type LETTERS)"},
      {"screenshot", "screenshot needs a text (usage: screenshot FILE)"},
      {"expect-log   ", "expect-log needs a text (usage: expect-log TEXT)"},
      {"pad-tap Z", "unknown gamepad button \"Z\""},
      {"pad-tap", "pad-tap needs 1 argument, got 0 (usage: pad-tap BUTTON)"},
      {"pad-hold A", "pad-hold needs 2 arguments, got 1 (usage: pad-hold BUTTON N)"},
      {"pad-hold A 0", "\"0\" is not a frame count (a whole number from 1)"},
      {"pad-press DPadUp", "unknown gamepad button \"DPadUp\""},
      {"stick 1", "stick needs 2 arguments, got 1 (usage: stick X Y)"},
      {"stick 1.5 0", "(1.5, 0) is beyond the stick's reach (-1 to 1 each way)"},
      {"stick nan 0", "\"nan\" is not a number"},
      {"stick-hold 0 -2 10", "(0, -2) is beyond the stick's reach (-1 to 1 each way)"},
      {"stick-hold 0 1", "stick-hold needs 3 arguments, got 2 (usage: stick-hold X Y N)"},
  };
  for (const Case& c : cases) {
    // A new runner for each case, so one case cannot affect the next.
    Input input;
    ScriptRunner runner(input);
    EXPECT_FALSE(runner.Parse("wait 1\n" + c.line + "\n", "bad.txt")) << c.line;
    // The whole list is compared, so a line with two faults, such as "click nan nan", must still
    // give a single message.
    EXPECT_EQ(runner.errors(), std::vector<std::string>{"bad.txt:2: " + c.error}) << c.line;
  }
}

TEST(ScriptParseTest, EveryBadLineIsReportedAndNothingRuns) {
  Input input;
  ScriptRunner runner(input);
  EXPECT_FALSE(runner.Parse("press Z\r\nwait x\r\n\r\ntap Q\r\nfly\r\n", "run.txt"));
  EXPECT_EQ(runner.errors(), (std::vector<std::string>{
                                 "run.txt:2: \"x\" is not a frame count (a whole number from 1)",
                                 "run.txt:5: unknown command \"fly\"",
                             }));
  // "press Z" on the first line is valid by itself, so a runner that started anyway would hold Z
  // after this step.
  runner.Step();
  EXPECT_FALSE(input.GetKey(engine::Key::Z)) << "a script with a bad line does not start";
  EXPECT_EQ(runner.framesStepped(), 0);
}

TEST(ScriptParseTest, LoadReadsAFileAndNamesItInErrors) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "intro.txt";
  // The unnamed stream is closed at the end of the statement, so Load finds the whole text on
  // disk.
  std::ofstream(file) << "wait 2\ntap Return\nbogus\n";
  Input input;
  ScriptRunner runner(input);
  EXPECT_FALSE(runner.Load(file));
  EXPECT_EQ(runner.errors(), std::vector<std::string>{file.string() + ":3: unknown command \"bogus\""});

  // Opening the file again empties it first. The same runner then loads it, which shows that the
  // errors of the failed load are gone.
  std::ofstream(file) << "wait 2\ntap Return\n";
  EXPECT_TRUE(runner.Load(file));
  EXPECT_TRUE(runner.errors().empty());

  // This follows a good load on purpose: the result must be the new error alone.
  EXPECT_FALSE(runner.Load(dir.path() / "missing.txt"));
  EXPECT_EQ(runner.errors(),
            std::vector<std::string>{(dir.path() / "missing.txt").string() + ": cannot read the script"});
}

// A script that is no file, or one too large to be a script, is refused before a byte is read:
// /dev/zero would otherwise be read for ever.
TEST(ScriptParseTest, WhatIsNoScriptFileIsRefusedWithItsReason) {
  const testing_support::TempDir dir;
  const auto huge = dir.path() / "huge.script";
  std::ofstream(huge) << "wait 1\n";
  // Growing the file this way avoids writing 16 MB of text; one byte past the limit is the
  // smallest size to be refused.
  std::filesystem::resize_file(huge, engine::kDataFileLimit + 1);
  const struct {
    std::filesystem::path file;
    std::string reason;
  } cases[] = {
      {"/dev/zero", "is not a regular file"},
      {dir.path(), "is not a regular file"},
      {huge, "more than the 16 MB such a file may hold"},
  };
  engine::Input input;
  ScriptRunner runner(input);
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.file.string());
    EXPECT_FALSE(runner.Load(refused.file));
    // An ASSERT, since the checks below read the first error. The runner is shared by the cases,
    // so a count of one also shows that earlier messages were dropped.
    ASSERT_EQ(runner.errors().size(), 1u);
    // Only the start and a part of the reason are compared, because the full reason also holds
    // details such as the exact size.
    EXPECT_THAT(runner.errors()[0], testing::StartsWith(refused.file.string() + ": cannot read the script: it "));
    EXPECT_THAT(runner.errors()[0], testing::HasSubstr(refused.reason));
  }
}

TEST(ScriptParseTest, CommandNamesAreRegisteredOnce) {
  engine::ScriptCommands commands = engine::ScriptCommands::WithBuiltins();
  const engine::ScriptParser nothing = [](const engine::ScriptArgs&) -> engine::ScriptAction {
    return [](engine::ScriptContext&) { return engine::ScriptStatus::Next; };
  };
  // "wait" is already a built-in, and a second registration must throw instead of replacing it.
  EXPECT_THROW(commands.Register("wait", "wait N", nothing), std::invalid_argument);
  // A line's command ends at the first space, so a name with a space, like an empty one, could
  // never be matched.
  EXPECT_THROW(commands.Register("two words", "two words", nothing), std::invalid_argument);
  EXPECT_THROW(commands.Register("", "", nothing), std::invalid_argument);
  EXPECT_NO_THROW(commands.Register("warp", "warp NAME", nothing));
}
