#pragma once

namespace engine {
class ScriptCommands;
}

namespace App::scripts::System {

// The flows' script commands (docs/scripting.md, "Flow commands"):
// expect-mode NAME checks the current state of the title flow or the game
// flow, whichever runs; a name neither has is an error when the script is read.
void RegisterFlowScriptCommands(engine::ScriptCommands& commands);

}  // namespace App::scripts::System
