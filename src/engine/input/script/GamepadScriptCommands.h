#pragma once

namespace engine {

class ScriptCommands;

// pad-press, pad-release, pad-tap, pad-hold, stick, stick-hold: the script's
// own gamepad, an SDL virtual pad the game reads as any other (docs/scripting.md).
void RegisterGamepadScriptCommands(ScriptCommands& commands);

}  // namespace engine
