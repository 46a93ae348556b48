#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Runtime;
class ScriptCommands;
}  // namespace engine

namespace tinkerlight {

class RunReport;

// Registers every scene the program can load, and what the game adds to the
// run report.
void RegisterScenes(engine::Runtime& runtime, const std::filesystem::path& assets, RunReport& report);
// The scene a run starts in when none is named on the command line.
std::string FirstSceneName(const engine::Runtime& runtime);
// The game's own script commands, on top of the input ones.
void RegisterScriptCommands(engine::Runtime& runtime, engine::ScriptCommands& commands);

}  // namespace tinkerlight
