/*
 * Plays short input scripts against a real Input and checks, frame by frame, what game code would
 * have seen. Playback steps the runner, samples the input and then ends the frame, so a sample
 * still has that frame's down and up flags. The samples become short strings, and a whole script
 * is compared as one list of them. Beside the list, most tests check the frame in which the runner
 * first reported finished. Frame numbers start at 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/script/ScriptRunner.h"

using engine::Input;
using engine::Key;
using engine::ScriptRunner;
using engine::Vec2;

namespace {

using Frames = std::vector<std::string>;

// Plays a script frame by frame as the game loop does (script first, then the
// frame's steps read input, then the frame ends) and notes what each frame saw.
struct Playback {
  // Declared before the runner, which is built on it and destroyed first. The order matters
  // because a runner that goes away still acts on its Input: it unplugs its pad.
  Input input;
  ScriptRunner runner{input};
  // Stays 0 when the script did not finish within the frames played, which no real frame number
  // can be.
  int finishedAt = 0;  // the frame after which the runner reported finished

  // Sample is called once per frame with no arguments and returns that frame's string.
  template <class Sample>
  Frames Play(const std::string& script, int frames, Sample sample) {
    // A non-fatal check, since gtest's fatal ones need a function that returns void. A script that
    // fails to parse is still stepped, so further mismatches may follow the first message.
    EXPECT_TRUE(runner.Parse(script, "timing.txt")) << ::testing::PrintToString(runner.errors());
    Frames seen;
    for (int f = 1; f <= frames; ++f) {
      runner.Step();
      // Between Step and EndOfFrame is the moment when the script's input has arrived and the
      // per-frame flags are not yet cleared.
      seen.push_back(sample());
      if (runner.finished() && finishedAt == 0) finishedAt = f;
      input.EndOfFrame();
    }
    return seen;
  }

  // "D" went down this frame, "H" held, "U" went up, "-" none.
  std::string KeyFrame(Key key) const {
    // The letters are added in a fixed order, so a key that goes down and up within one frame
    // reads "DHU" and one newly pressed and kept reads "DH".
    std::string s;
    if (input.GetKeyDown(key)) s += 'D';
    if (input.GetKey(key)) s += 'H';
    if (input.GetKeyUp(key)) s += 'U';
    return s.empty() ? "-" : s;
  }

  // The same for a gamepad button.
  std::string ButtonFrame(engine::GamepadButton button) const {
    std::string s;
    if (input.GetButtonDown(button)) s += 'D';
    if (input.GetButton(button)) s += 'H';
    if (input.GetButtonUp(button)) s += 'U';
    return s.empty() ? "-" : s;
  }

  // The position is cut to whole pixels, followed by the flags that are set. A pointer that rests
  // after its release gives the position alone, while "none" means there is no primary pointer.
  std::string PointerFrame() const {
    const engine::PointerState* p = input.primaryPointer();
    if (p == nullptr) return "none";
    std::string s =
        std::to_string(static_cast<int>(p->position.x)) + "," + std::to_string(static_cast<int>(p->position.y));
    if (p->pressed) s += " down";
    if (p->held) s += " held";
    if (p->released) s += " up";
    return s;
  }
};

}  // namespace

// A tap holds for one frame and is released in the next, and the following command waits for that
// release: two taps go down in frames 1 and 3. Waiting counts from the frame that reaches it, so
// press, wait 2, release lets go in frame 1 + 2 = 3. Without a wait, press and release share frame
// 1. A script ending in a press finishes at once and leaves the key held.
TEST(ScriptTimingTest, KeyCommandsAgainstFrameNumbers) {
  struct Case {
    std::string script;
    Frames frames;  // what Z looked like in frames 1, 2, ...
    int finishedAt;
  };
  const std::vector<Case> cases = {
      {"tap Z", {"DH", "U", "-"}, 2},
      {"hold Z 3", {"DH", "H", "H", "U", "-"}, 4},
      {"tap Z\ntap Z", {"DH", "U", "DH", "U", "-"}, 4},
      {"wait 2\ntap Z", {"-", "-", "DH", "U", "-"}, 4},
      {"press Z\nwait 2\nrelease Z", {"DH", "H", "U", "-"}, 3},
      {"press Z\nrelease Z", {"DHU", "-"}, 1},
      {"wait 1\npress Z", {"-", "DH", "H"}, 2},
  };
  for (const Case& c : cases) {
    Playback playback;
    // The expected list sets how many frames are played. Lists that run past the finish also show
    // that nothing more happens afterwards.
    const Frames seen =
        playback.Play(c.script, static_cast<int>(c.frames.size()), [&playback] { return playback.KeyFrame(Key::Z); });
    EXPECT_EQ(seen, c.frames) << c.script;
    EXPECT_EQ(playback.finishedAt, c.finishedAt) << c.script;
  }
}

// The pad commands keep the key commands' frames, though every press goes
// through SDL: a virtual gamepad plugged in and read as any controller.
TEST(ScriptTimingTest, GamepadCommandsAgainstFrameNumbers) {
  // The button is named separately because the script's word can differ from the enum's: "left"
  // stands for DPadLeft and "Up" for DPadUp.
  struct Case {
    std::string script;
    engine::GamepadButton button;
    Frames frames;
    int finishedAt;
  };
  using engine::GamepadButton;
  const std::vector<Case> cases = {
      {"pad-tap A", GamepadButton::A, {"DH", "U", "-"}, 2},
      {"pad-hold left 3", GamepadButton::DPadLeft, {"DH", "H", "H", "U", "-"}, 4},
      {"pad-tap Start\npad-tap Start", GamepadButton::Start, {"DH", "U", "DH", "U", "-"}, 4},
      {"wait 2\npad-tap B", GamepadButton::B, {"-", "-", "DH", "U", "-"}, 4},
      {"pad-press Up\nwait 2\npad-release Up", GamepadButton::DPadUp, {"DH", "H", "U", "-"}, 3},
      {"pad-press Y\npad-release Y", GamepadButton::Y, {"DHU", "-"}, 1},
  };
  for (const Case& c : cases) {
    Playback playback;
    const Frames seen = playback.Play(c.script, static_cast<int>(c.frames.size()),
                                      [&playback, &c] { return playback.ButtonFrame(c.button); });
    EXPECT_EQ(seen, c.frames) << c.script;
    EXPECT_EQ(playback.finishedAt, c.finishedAt) << c.script;
    EXPECT_EQ(playback.input.connectedGamepads(), 1) << c.script << ": a pad SDL reports, not an injected one";
    EXPECT_EQ(playback.input.lastDevice(), engine::InputDevice::Gamepad) << c.script;
  }
}

// The hold covers frames 1 and 2, and frame 3 is spent centring the stick, so the next command
// acts in frame 4. Each wait 1 then moves the following lean on by one frame, to 5 and 6.
TEST(ScriptTimingTest, TheStickLeansAsWrittenAndHoldingItCentresItAfter) {
  Playback playback;
  const Input& input = playback.input;
  // Whole tenths hide the small error of an axis value that has been through integer steps, and a
  // rounded zero cannot print as "-0".
  const auto tenths = [](float value) { return std::to_string(std::lround(value * 10.0f)); };
  // Leaning to -0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5 below the centre, hence -5 in tenths.
  const Frames seen = playback.Play(
      "stick-hold -1 0 2\nstick 0 1\nwait 1\nstick 0 -0.6\nwait 1\nstick 0 0", 6,
      [&input, &tenths] { return tenths(input.GetAxis("Horizontal")) + "," + tenths(input.GetAxis("Vertical")); });
  // 0.6 is half way from the dead zone (0.2) to the rim; y is up, as the Vertical axis.
  EXPECT_EQ(seen, (Frames{"-10,0", "-10,0", "0,0", "0,10", "0,-5", "0,0"}));
  EXPECT_EQ(playback.finishedAt, 6);
}

// The inner block ends the runner while its Input lives on. The script leaves A pressed, so the
// release seen afterwards can come only from the runner's end.
TEST(ScriptTimingTest, TheScriptsPadIsUnpluggedWithTheScript) {
  Input input;
  {
    ScriptRunner runner(input);
    ASSERT_TRUE(runner.Parse("pad-press A", "pad.txt"));
    runner.Step();
    EXPECT_TRUE(input.GetButton(engine::GamepadButton::A));
    // Ends the frame of the press. None is ended after the block, so the up flag raised by the
    // unplugging can still be read.
    input.EndOfFrame();
  }
  EXPECT_EQ(input.connectedGamepads(), 0);
  EXPECT_TRUE(input.GetButtonUp(engine::GamepadButton::A)) << "what it held is let go";
}

// Three letters take frames 1 to 3 and come out as capitals however they were written. Return goes
// down in frame 4, adds no letter, and is released in frame 5, where the script finishes.
TEST(ScriptTimingTest, TypeStrikesOneLetterAFrame) {
  Playback playback;
  const Input& input = playback.input;
  const Frames seen = playback.Play("type DeL\ntap Return", 6, [&input] {
    return input.lettersTypedThisFrame() + (input.GetKeyDown(Key::Return) ? "+Return" : "");
  });
  EXPECT_EQ(seen, (Frames{"D", "E", "L", "+Return", "", ""}));
  EXPECT_EQ(playback.finishedAt, 5);
}

// Each strike goes down and up within its own frame. Were E still held from frame 1, it could not
// go down anew in frame 2 and the second letter would be lost.
TEST(ScriptTimingTest, TypeStrikesARepeatedLetterEveryFrame) {
  Playback playback;
  const Frames seen = playback.Play("type EE", 3, [&playback] { return playback.KeyFrame(Key::E); });
  EXPECT_EQ(seen, (Frames{"DHU", "DHU", "-"}));
}

// The mapping takes (100, 200) to (60, 100) and (500, 600) to (260, 300), so four steps are 50
// pixels each way. Frame 1 presses at the start, frames 2 to 5 move, and frame 6 releases without
// moving.
TEST(ScriptTimingTest, DragMovesInEvenStepsInWindowPixels) {
  Playback playback;
  // Set before Play, so that the first press is already mapped. Shifting x alone makes swapped
  // axes or a forgotten offset show in the numbers.
  playback.runner.SetCanvasToWindow([](Vec2 canvas) { return canvas * 0.5f + Vec2(10, 0); });
  const Frames seen = playback.Play("drag 100 200 500 600 4", 7, [&playback] { return playback.PointerFrame(); });
  EXPECT_EQ(seen, (Frames{"60,100 down held", "110,150 held", "160,200 held", "210,250 held", "260,300 held",
                          "260,300 up", "260,300"}));
  EXPECT_EQ(playback.finishedAt, 6);
}

// With no mapping set, canvas coordinates arrive unchanged. The second click moves and presses in
// the same frame, and not before the first has been released.
TEST(ScriptTimingTest, ClickIsDownInOneFrameAndUpInTheNext) {
  Playback playback;
  const Frames seen = playback.Play("click 960 540\nclick 10 20", 5, [&playback] { return playback.PointerFrame(); });
  EXPECT_EQ(seen, (Frames{"960,540 down held", "960,540 up", "10,20 down held", "10,20 up", "10,20"}));
  EXPECT_EQ(playback.finishedAt, 4);
}
