/*
 * Plays scripts through ScriptRunner and checks what they do at run time: log expectations,
 * screenshots, commands added by a game, and the runner's place in the frame loop. A command has
 * two stages: its parser checks the arguments during Parse and returns an action, and Step calls
 * that action later. An action that returns Next lets the following line run in the same frame,
 * while Continue keeps the line for the next Step. A failure during the run stops the script and
 * is kept in failureMessage() with the file and line, apart from the parse errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/script/ScriptError.h"
#include "engine/input/script/ScriptRunner.h"

using engine::Input;
using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptRunner;
using engine::ScriptStatus;

namespace {

// Steps until the script finishes or fails. The frame limit turns a script that waits forever into
// a failed check instead of a hang. EndOfFrame follows each Step, as in the game loop, so that key
// edges last a single frame.
void RunToEnd(ScriptRunner& runner, Input& input, int maxFrames = 100) {
  for (int f = 0; f < maxFrames && !runner.finished() && !runner.failed(); ++f) {
    runner.Step();
    input.EndOfFrame();
  }
}

}  // namespace

TEST(ScriptRunTest, ExpectLogPassesOnAnyLineLoggedSoFar) {
  Input input;
  ScriptRunner runner(input);
  // "wait 1" uses up the first Step, so both expectations run after the Debug call below. They
  // look for different parts of the same line, and the second part spans a bracket and a space.
  ASSERT_TRUE(runner.Parse("wait 1\nexpect-log [SAVE][SetFlag]\nexpect-log SetFlag] REPAIR_", "log.txt"));
  runner.Step();
  engine::Log::Debug("[SAVE][SetFlag] REPAIR_Rock");
  RunToEnd(runner, input);
  EXPECT_TRUE(runner.finished());
  EXPECT_FALSE(runner.failed());
}

TEST(ScriptRunTest, AFailedExpectationStopsTheRunAtItsLine) {
  // The capture must exist before the run, because the failure is also written to the log and
  // checked there.
  engine::LogCapture log;
  Input input;
  ScriptRunner runner(input);
  ASSERT_TRUE(runner.Parse("wait 2\n\nexpect-log [Ending]\npress Z\n", "end.txt"));
  RunToEnd(runner, input);
  EXPECT_TRUE(runner.failed());
  EXPECT_FALSE(runner.finished());
  EXPECT_EQ(runner.failureMessage(), "end.txt:3: expect-log: no log line contains \"[Ending]\"");
  EXPECT_TRUE(log.Contains("[Script] end.txt:3: expect-log"));
  // Frames 1 and 2 go to the wait and the expectation fails in frame 3. The count stays at 3 after
  // one more Step, as a failed run does not advance.
  EXPECT_EQ(runner.framesStepped(), 3);
  runner.Step();
  EXPECT_FALSE(input.GetKey(engine::Key::Z)) << "nothing after the failed line runs";
  EXPECT_EQ(runner.framesStepped(), 3);
}

TEST(ScriptRunTest, ScreenshotsGoThroughTheRuntimesHandler) {
  Input input;
  ScriptRunner runner(input);
  std::vector<std::filesystem::path> shots;
  // The handler answers with an empty string for success or with the reason for a failure, which
  // the runner appends to the file, line and command. It records the path before judging it, so
  // the refused .bmp is in the list too.
  runner.SetScreenshotHandler([&](const std::filesystem::path& file) {
    shots.push_back(file);
    return file.extension() == ".png" ? std::string() : std::string("only PNG files are written");
  });
  ASSERT_TRUE(runner.Parse("screenshot shots/title.png\nwait 1\nscreenshot shots/field.bmp\n", "shots.txt"));
  RunToEnd(runner, input);
  EXPECT_EQ(shots, (std::vector<std::filesystem::path>{"shots/title.png", "shots/field.bmp"}));
  EXPECT_EQ(runner.failureMessage(), "shots.txt:3: screenshot shots/field.bmp: only PNG files are written");

  // A runner with no handler still accepts the command in Parse; the failure comes when the line
  // runs.
  ScriptRunner headless(input);
  ASSERT_TRUE(headless.Parse("screenshot a.png", "a.txt"));
  headless.Step();
  EXPECT_EQ(headless.failureMessage(), "a.txt:1: screenshot a.png: this run cannot take screenshots");
}

TEST(ScriptRunTest, TheGameAddsItsOwnCommands) {
  std::map<std::string, bool> flags = {{"DelRock", false}};
  Input input;
  ScriptRunner runner(input);
  // The argument helpers run while the script is parsed. They have no return of their own after
  // Fail, so they count on Fail leaving the parser.
  const auto flagName = [&flags](const ScriptArgs& args, std::size_t i) {
    if (flags.count(args.word(i)) == 0) args.Fail("unknown flag \"" + args.word(i) + "\"");
    return args.word(i);
  };
  const auto onOff = [](const ScriptArgs& args, std::size_t i) {
    if (args.word(i) != "on" && args.word(i) != "off") args.Fail("say on or off, not \"" + args.word(i) + "\"");
    return args.word(i) == "on";
  };
  runner.commands().Register("flag", "flag NAME on|off", [&](const ScriptArgs& args) -> engine::ScriptAction {
    args.ExpectWords(2);
    const std::string name = flagName(args, 0);
    const bool on = onOff(args, 1);
    // The action outlives the parser call, so it holds its own copies of name and on. flags is
    // held by reference because the action must change the test's map, which is declared before
    // the runner and so destroyed after it.
    return [&flags, name, on](ScriptContext&) {
      flags[name] = on;
      return ScriptStatus::Next;
    };
  });
  runner.commands().Register("expect-flag", "expect-flag NAME on|off",
                             [&](const ScriptArgs& args) -> engine::ScriptAction {
                               args.ExpectWords(2);
                               const std::string name = flagName(args, 0);
                               const bool on = onOff(args, 1);
                               return [&flags, name, on](ScriptContext& ctx) {
                                 // Here the failure belongs to the run, not to the parse: the
                                 // flag's value can be known only when the line is reached.
                                 if (flags[name] != on)
                                   ctx.Fail("expect-flag: " + name + " is " + (flags[name] ? "on" : "off"));
                                 return ScriptStatus::Next;
                               };
                             });
  // Waits, a frame at a time, until the flag is on; then the next line runs in that same frame.
  runner.commands().Register("wait-flag", "wait-flag NAME", [&](const ScriptArgs& args) -> engine::ScriptAction {
    args.ExpectWords(1);
    const std::string name = flagName(args, 0);
    return [&flags, name](ScriptContext&) { return flags[name] ? ScriptStatus::Next : ScriptStatus::Continue; };
  });

  std::vector<std::string> warps;
  runner.commands().Register("warp", "warp NAME", [&](const ScriptArgs& args) -> engine::ScriptAction {
    const std::string& place = args.word(0);
    return [&warps, place](ScriptContext&) {
      warps.push_back(place);
      return ScriptStatus::Next;
    };
  });

  int bugs = 0;
  runner.commands().Register("expect-bugs", "expect-bugs N", [&](const ScriptArgs& args) -> engine::ScriptAction {
    args.ExpectWords(1);
    const int expected = args.Integer(0);
    // bugs is captured by reference so that the count is read when the line runs; expected was
    // fixed during parsing.
    return [&bugs, expected](ScriptContext& ctx) {
      if (bugs != expected) ctx.Fail("expect-bugs: " + std::to_string(bugs) + " left");
      return ScriptStatus::Next;
    };
  });

  EXPECT_FALSE(
      runner.Parse("flag DelRock maybe\nexpect-flag Bridge on\nflag DelRock\nwarp\nexpect-bugs two\n", "game.txt"));
  EXPECT_EQ(runner.errors(), (std::vector<std::string>{
                                 "game.txt:1: say on or off, not \"maybe\"",
                                 "game.txt:2: unknown flag \"Bridge\"",
                                 "game.txt:3: flag needs 2 arguments, got 1 (usage: flag NAME on|off)",
                                 "game.txt:4: warp needs more arguments (usage: warp NAME)",
                                 "game.txt:5: \"two\" is not a whole number",
                             }));

  // The runner is used again after a failed Parse, and once more after a finished script, so each
  // Parse must start afresh.
  ASSERT_TRUE(runner.Parse("warp Castle\nwarp Forest\nexpect-bugs 0", "game.txt"));
  runner.Step();
  EXPECT_EQ(warps, (std::vector<std::string>{"Castle", "Forest"})) << "instant commands share a frame";
  EXPECT_TRUE(runner.finished());

  ASSERT_TRUE(runner.Parse("wait-flag DelRock\ntap Z\nexpect-flag DelRock off\n", "game.txt"));
  // Two steps pass with the flag off. The third step finds it on and presses Z at once, the fourth
  // releases Z, and the fifth reaches the expectation, which fails on purpose.
  runner.Step();
  runner.Step();
  EXPECT_FALSE(input.GetKey(engine::Key::Z));
  flags["DelRock"] = true;
  runner.Step();
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Z)) << "the line after a finished wait runs in the same frame";
  input.EndOfFrame();
  runner.Step();  // Z up: the tap's second frame
  EXPECT_FALSE(runner.failed());
  runner.Step();
  EXPECT_EQ(runner.failureMessage(), "game.txt:3: expect-flag: DelRock is on");
}

// Runs the script inside the real frame loop, where a component reads the keys in Update. The
// runner is added before the input, so its presses are already made when the component looks.
TEST(ScriptRunTest, AsAFrameParticipantItsPressesReachUpdate) {
  struct PressCounter : engine::Component {
    int* downs;
    explicit PressCounter(int* d) : downs(d) {}
    void Update() override {
      // GetKeyDown is true in the first frame of a press, so the five-frame hold adds one to the
      // count, the same as a tap.
      if (Input::Current().GetKeyDown(engine::Key::Z)) ++*downs;
    }
  };
  engine::CoreRuntime runtime;
  Input input;
  engine::ServiceScope<Input> inputScope(input);
  ScriptRunner runner(input);
  runtime.AddParticipant(runner);
  runtime.AddParticipant(input);
  int downs = 0;
  runtime.scene().CreateObject("Probe").AddComponent<PressCounter>(&downs);
  ASSERT_TRUE(runner.Parse("tap Z\nwait 3\ntap Z\nhold Z 5", "loop.txt"));
  // The script needs 13 frames: 2 for the tap, 3 for the wait, 2 for the second tap and 6 for the
  // hold with its release. Twenty frames leave some to spare.
  for (int f = 0; f < 20; ++f) runtime.StepFrame();
  EXPECT_TRUE(runner.finished());
  EXPECT_EQ(downs, 3);
}
