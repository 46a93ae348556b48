#pragma once

namespace engine {

class ScriptCommands;

// wait, press, release, tap, hold, click, drag, type, screenshot, expect-log
// and the gamepad's commands (docs/scripting.md tells what each does, frame by frame).
void RegisterBuiltinScriptCommands(ScriptCommands& commands);

}  // namespace engine
