#pragma once

namespace engine {
class ScriptCommands;
}

namespace App::scripts::System {

// The movie's script commands (docs/scripting.md, "Movie commands"):
// play-movie starts the game's own movie as the ad flow's fallback does,
// expect-movie checks whether it plays, expect-movie-frame-at-least how far
// it has come and expect-movie-ends how often it has reported its end.
void RegisterMovieScriptCommands(engine::ScriptCommands& commands);

}  // namespace App::scripts::System
