#pragma once
#include <optional>
#include <set>
#include <string>

namespace engine {
class ScriptCommands;
}

namespace App::scripts::Map {
struct TileMap;
}

namespace App::scripts::System {

// The names a world offers to scripts.
struct ScriptWorldNames {
  // Gimmicks, event zones and points: where `warp` goes.
  std::set<std::string, std::less<>> places;
  // What `expect-near` may name.
  std::set<std::string, std::less<>> gimmicks;
};

ScriptWorldNames NamesOf(const Map::TileMap& map);

// The game's script commands (docs/scripting.md, "Game commands"): warp,
// flag, expect-flag, expect-bugs and expect-near. Flags are checked when
// the script is read; so are world names when `names` is given, otherwise
// when the line runs.
void RegisterGameScriptCommands(engine::ScriptCommands& commands, std::optional<ScriptWorldNames> names);

}  // namespace App::scripts::System
