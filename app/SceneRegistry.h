#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneManager;
class ScriptCommands;
}  // namespace engine

namespace App::scripts::System {
class GameWorldSource;
}

namespace tinkerlight {

class RunReport;

// Every scene the program can load, and what the game adds to scripts and to
// the run report. It holds the world of the run, which the game scene builds
// from and the script commands check their names against.
class SceneRegistry {
 public:
  explicit SceneRegistry(const std::filesystem::path& assets);
  ~SceneRegistry();

  // The names of the scenes RegisterScenes registers, known before anything
  // starts so that --scene is checked with the rest of the command line.
  static const std::vector<std::string_view>& SceneNames();
  void RegisterScenes(engine::SceneManager& scenes, RunReport& report) const;
  // Reads the world ahead on a thread of its own (see GameWorldSource::StartReading).
  void StartReadingWorld() const;
  // The scene a run starts in when none is named on the command line.
  static std::string FirstSceneName(const engine::SceneManager& scenes);
  // Why a run starting in `firstScene` cannot go on: the game needs its world,
  // so a world that cannot be read fails the run. Empty when nothing is wrong,
  // and, unless `wait`, while the world is still being read.
  std::string WorldFailure(std::string_view firstScene, bool wait) const;
  // The game's own script commands (the world's and the UI's), on top of the input ones.
  void RegisterScriptCommands(engine::ScriptCommands& commands) const;

 private:
  std::filesystem::path assets_;
  std::shared_ptr<App::scripts::System::GameWorldSource> world_;
};

}  // namespace tinkerlight
