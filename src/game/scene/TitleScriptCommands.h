#pragma once

namespace engine {
class ScriptCommands;
}

namespace App::scripts::System {

// The title's script commands (docs/scripting.md, "Title commands"):
// expect-mode NAME checks the title flow's current state; state names are
// checked when the script is read.
void RegisterTitleScriptCommands(engine::ScriptCommands& commands);

}  // namespace App::scripts::System
