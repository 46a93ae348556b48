#pragma once

namespace engine {
class ScriptCommands;
}

namespace App::scripts::System {

// The end screen's script commands (docs/scripting.md, "Ending commands"):
// end-screen opens it as the last scene of an ending would, ending-picture
// shows one of the closing scenes' illustrations, and expect-data-file checks
// what the game wrote into the data folder (the shared result's picture).
void RegisterEndingScriptCommands(engine::ScriptCommands& commands);

}  // namespace App::scripts::System
