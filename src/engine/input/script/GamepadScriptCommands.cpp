/*
 * Defines the script commands that work the virtual gamepad, following the same split as the
 * keyboard ones: arguments are checked first, then an action carries the converted values into the
 * frames. The actions ask the context for the pad each time they run and do not keep a pointer to
 * it. Without a pad they do nothing and return Next, so the script moves on.
 */
#include "engine/input/script/GamepadScriptCommands.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/input/script/ScriptCommands.h"

namespace engine {
namespace {

// Scripts write the stick as the player sees it, y up; pads report y down.
Vec2 PadStick(Vec2 up) { return {up.x, -up.y}; }

// Each axis is checked by itself, so a corner such as (1, 1) is accepted although its length is
// about 1.41. Values beyond the range are reported here, as the pad would otherwise clamp them
// silently.
Vec2 StickPoint(const ScriptArgs& args, std::size_t first) {
  const Vec2 p{args.Number(first), args.Number(first + 1)};
  if (std::abs(p.x) > 1.0f || std::abs(p.y) > 1.0f) {
    args.Fail(
        fmt::format("({}, {}) is beyond the stick's reach (-1 to 1 each way)", args.word(first), args.word(first + 1)));
  }
  return p;
}

// The pad hands the change to Input within SetButton, so the button reads as changed in the frame
// the command runs. After pad-press it stays down until something releases it.
ScriptAction ButtonChange(const ScriptArgs& args, bool down) {
  args.ExpectWords(1);
  const GamepadButton button = args.GamepadButtonAt(0);
  return [button, down](ScriptContext& ctx) {
    if (VirtualGamepad* pad = ctx.gamepad()) pad->SetButton(button, down);
    return ScriptStatus::Next;
  };
}

// Down in the first frame, held through frame frames - 1, up in frame `frames`.
ScriptAction HoldButtonFor(GamepadButton button, int frames) {
  return [button, frames](ScriptContext& ctx) {
    VirtualGamepad* pad = ctx.gamepad();
    if (pad == nullptr) return ScriptStatus::Next;
    if (ctx.frame() == 0) pad->SetButton(button, true);
    // The count is at least 1, so press and release never share a frame: pad-tap presses in frame
    // 0 and releases in frame 1.
    if (ctx.frame() < frames) return ScriptStatus::Continue;
    pad->SetButton(button, false);
    return ScriptStatus::Finished;
  };
}

ScriptAction PadTap(const ScriptArgs& args) {
  args.ExpectWords(1);
  return HoldButtonFor(args.GamepadButtonAt(0), 1);
}

ScriptAction PadHold(const ScriptArgs& args) {
  args.ExpectWords(2);
  return HoldButtonFor(args.GamepadButtonAt(0), args.FrameCount(1));
}

ScriptAction Stick(const ScriptArgs& args) {
  args.ExpectWords(2);
  // The flip happens once, while the arguments are read: "stick 0 1", pushed up, is stored as (0,
  // -1).
  const Vec2 stick = PadStick(StickPoint(args, 0));
  return [stick](ScriptContext& ctx) {
    // The stick keeps this position after the command ends, until another stick command moves it;
    // "stick 0 0" centres it.
    if (VirtualGamepad* pad = ctx.gamepad()) pad->SetLeftStick(stick);
    return ScriptStatus::Next;
  };
}

// Leant in the first frame, kept through frame frames - 1, back in the middle in frame `frames`.
ScriptAction StickHold(const ScriptArgs& args) {
  args.ExpectWords(3);
  const Vec2 stick = PadStick(StickPoint(args, 0));
  const int frames = args.FrameCount(2);
  return [stick, frames](ScriptContext& ctx) {
    VirtualGamepad* pad = ctx.gamepad();
    if (pad == nullptr) return ScriptStatus::Next;
    if (ctx.frame() == 0) pad->SetLeftStick(stick);
    // For "stick-hold 1 0 2" the stick is set in frame 0, left alone in frame 1 and centred in
    // frame 2. SDL keeps the last axis values, so nothing needs sending in between.
    if (ctx.frame() < frames) return ScriptStatus::Continue;
    pad->SetLeftStick({});
    return ScriptStatus::Finished;
  };
}

}  // namespace

void RegisterGamepadScriptCommands(ScriptCommands& commands) {
  commands.Register("pad-press", "pad-press BUTTON", [](const ScriptArgs& a) { return ButtonChange(a, true); });
  commands.Register("pad-release", "pad-release BUTTON", [](const ScriptArgs& a) { return ButtonChange(a, false); });
  commands.Register("pad-tap", "pad-tap BUTTON", PadTap);
  commands.Register("pad-hold", "pad-hold BUTTON N", PadHold);
  commands.Register("stick", "stick X Y", Stick);
  commands.Register("stick-hold", "stick-hold X Y N", StickHold);
}

}  // namespace engine
