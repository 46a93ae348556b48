/*
 * Defines the script commands for keys, mouse, waiting, screenshots and log checks. Each function
 * first checks and converts its arguments, throwing ScriptError on a bad one, and then returns an
 * action that captures the converted values by copy. The action is run with a ScriptContext whose
 * frame() counts from 0 for that command, and its status tells whether it needs another frame.
 * Commands that act at once return Next, while those that play out over frames return Continue
 * until they end with Finished.
 */
#include "engine/input/script/BuiltinScriptCommands.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/script/GamepadScriptCommands.h"
#include "engine/input/script/ScriptCommands.h"

namespace engine {
namespace {

constexpr Rect kCanvas{0.0f, 0.0f, 1920.0f, 1080.0f};

Vec2 CanvasPoint(const ScriptArgs& args, std::size_t first) {
  const Vec2 p{args.Number(first), args.Number(first + 1)};
  // The canvas starts at (0, 0), so w and h double as its right and bottom edges. The edges
  // themselves are accepted: (1920, 1080) passes.
  if (p.x < kCanvas.x || p.y < kCanvas.y || p.x > kCanvas.w || p.y > kCanvas.h) {
    // Quotes the words as the script wrote them, not the parsed floats.
    args.Fail(fmt::format("({}, {}) is outside the 1920x1080 canvas", args.word(first), args.word(first + 1)));
  }
  return p;
}

// Takes up N frames including the first: "wait 3" continues in frames 0 and 1 and finishes in
// frame 2, and "wait 1" finishes in the frame it starts.
ScriptAction Wait(const ScriptArgs& args) {
  args.ExpectWords(1);
  const int frames = args.FrameCount(0);
  return [frames](ScriptContext& ctx) {
    return ctx.frame() + 1 < frames ? ScriptStatus::Continue : ScriptStatus::Finished;
  };
}

// A press leaves the key down after the command has ended; it takes a later release, or another
// command that lets the same key go, to lift it.
ScriptAction KeyChange(const ScriptArgs& args, bool down) {
  args.ExpectWords(1);
  const Key key = args.KeyAt(0);
  return [key, down](ScriptContext& ctx) {
    ctx.input().InjectKey(key, down);
    return ScriptStatus::Next;
  };
}

// Down in the first frame, held through frame frames - 1, up in frame `frames`.
ScriptAction HoldFor(Key key, int frames) {
  return [key, frames](ScriptContext& ctx) {
    if (ctx.frame() == 0) ctx.input().InjectKey(key, true);
    // FrameCount refuses anything below 1, so frame 0 always continues and the key is never let go
    // in the frame it went down. "hold A 3" continues in frames 0 to 2 and releases in frame 3.
    if (ctx.frame() < frames) return ScriptStatus::Continue;
    ctx.input().InjectKey(key, false);
    return ScriptStatus::Finished;
  };
}

ScriptAction Tap(const ScriptArgs& args) {
  args.ExpectWords(1);
  return HoldFor(args.KeyAt(0), 1);
}

ScriptAction Hold(const ScriptArgs& args) {
  args.ExpectWords(2);
  return HoldFor(args.KeyAt(0), args.FrameCount(1));
}

// Down at `from` in the first frame, one move a frame to reach `to` after
// `steps` frames, up at `to` in the frame after. A click is a drag of no steps.
ScriptAction PointerStroke(Vec2 from, Vec2 to, int steps) {
  return [from, to, steps](ScriptContext& ctx) {
    Input& input = ctx.input();
    const int frame = ctx.frame();
    if (frame == 0) {
      const Vec2 start = ctx.CanvasToWindow(from);
      input.InjectMouseMove(start);
      input.InjectMouseButton(true, start);
      return ScriptStatus::Continue;
    }
    // With 4 steps, t is 0.25, 0.5, 0.75 and 1 in frames 1 to 4, and the button goes up in frame
    // 5. With 0 steps, frame 1 skips this branch, so the division by steps never sees zero.
    if (frame <= steps) {
      const float t = static_cast<float>(frame) / static_cast<float>(steps);
      input.InjectMouseMove(ctx.CanvasToWindow({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}));
      return ScriptStatus::Continue;
    }
    // The release carries its own position, so a click, which makes no moves after the first
    // frame, still ends at its point.
    input.InjectMouseButton(false, ctx.CanvasToWindow(to));
    return ScriptStatus::Finished;
  };
}

ScriptAction Click(const ScriptArgs& args) {
  args.ExpectWords(2);
  const Vec2 at = CanvasPoint(args, 0);
  return PointerStroke(at, at, 0);
}

ScriptAction Drag(const ScriptArgs& args) {
  args.ExpectWords(5);
  return PointerStroke(CanvasPoint(args, 0), CanvasPoint(args, 2), args.FrameCount(4));
}

// One letter a frame, each struck and let go inside its frame.
ScriptAction Type(const ScriptArgs& args) {
  args.ExpectWords(1);
  std::vector<Key> keys;
  for (const char c : args.word(0)) {
    const std::optional<Key> key = KeyForLetter(c);
    // Fail throws, so the dereference below is reached only with a key. One bad character refuses
    // the whole word before any letter is typed.
    if (!key) args.Fail(fmt::format("type takes letters A to Z, got \"{}\"", args.word(0)));
    keys.push_back(*key);
  }
  return [keys](ScriptContext& ctx) {
    // Frame 0 always has a letter, because ExpectWords(1) guarantees a word and SplitWords yields
    // no empty ones. "abc" strikes in frames 0, 1 and 2 and finishes in frame 2.
    const Key key = keys[static_cast<std::size_t>(ctx.frame())];
    ctx.input().InjectKey(key, true);
    ctx.input().InjectKey(key, false);
    return ctx.frame() + 1 < static_cast<int>(keys.size()) ? ScriptStatus::Continue : ScriptStatus::Finished;
  };
}

ScriptAction Screenshot(const ScriptArgs& args) {
  // Text gives the whole rest of the line, so a file name may contain spaces. The capture below
  // copies the string, so the action does not depend on args staying alive.
  const std::string& file = args.Text();
  return [file](ScriptContext& ctx) {
    const std::string error = ctx.Screenshot(file);
    if (!error.empty()) ctx.Fail(fmt::format("screenshot {}: {}", file, error));
    return ScriptStatus::Next;
  };
}

ScriptAction ExpectLog(const ScriptArgs& args) {
  const std::string& text = args.Text();
  return [text](ScriptContext& ctx) {
    // Looks at the log once, when the command runs, and does not wait for a line to turn up later.
    if (!ctx.log().Contains(text)) ctx.Fail(fmt::format("expect-log: no log line contains \"{}\"", text));
    return ScriptStatus::Next;
  };
}

}  // namespace

void RegisterBuiltinScriptCommands(ScriptCommands& commands) {
  commands.Register("wait", "wait N", Wait);
  commands.Register("press", "press KEY", [](const ScriptArgs& a) { return KeyChange(a, true); });
  commands.Register("release", "release KEY", [](const ScriptArgs& a) { return KeyChange(a, false); });
  commands.Register("tap", "tap KEY", Tap);
  commands.Register("hold", "hold KEY N", Hold);
  commands.Register("click", "click X Y", Click);
  commands.Register("drag", "drag X1 Y1 X2 Y2 N", Drag);
  commands.Register("type", "type LETTERS", Type);
  commands.Register("screenshot", "screenshot FILE", Screenshot);
  commands.Register("expect-log", "expect-log TEXT", ExpectLog);
  RegisterGamepadScriptCommands(commands);
}

}  // namespace engine
