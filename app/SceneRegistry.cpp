#include "SceneRegistry.h"

#include <memory>

#include "EngineCheckScene.h"
#include "RunReport.h"
#include "engine/input/script/ScriptCommands.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/GameReport.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameScriptCommands.h"
#include "game/scene/GameWorldSource.h"

namespace tinkerlight {
namespace {

using App::scripts::System::GameWorldSource;

// The world of this run, shared by the game scene and the script commands
// that check a script's names against it.
std::shared_ptr<GameWorldSource>& GameWorld() {
  static std::shared_ptr<GameWorldSource> world;
  return world;
}

}  // namespace

void RegisterScenes(engine::Runtime& runtime, const std::filesystem::path& assets, RunReport& report) {
  engine::SceneManager& scenes = runtime.core().scenes();
  scenes.Register(std::string(kEngineCheckScene),
                  [assets](engine::Scene& scene) { BuildEngineCheckScene(scene, assets); });
  auto world = std::make_shared<GameWorldSource>(assets);
  scenes.Register(std::string(App::scripts::System::kGameScene),
                  [world](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, *world); });
  GameWorld() = world;
  report.AddContributor(App::scripts::System::WriteGameReport);
}

std::string FirstSceneName(const engine::Runtime& runtime) {
  const auto& scenes = const_cast<engine::Runtime&>(runtime).core().scenes();
  for (const std::string_view name : {std::string_view("Title"), App::scripts::System::kGameScene}) {
    if (scenes.Has(name)) return std::string(name);
  }
  return std::string(kEngineCheckScene);
}

void RegisterScriptCommands(engine::Runtime& /*runtime*/, engine::ScriptCommands& commands) {
  std::optional<App::scripts::System::ScriptWorldNames> names;
  if (GameWorldSource* source = GameWorld().get()) {
    if (const auto* world = source->Get()) names = App::scripts::System::NamesOf(world->map);
  }
  App::scripts::System::RegisterGameScriptCommands(commands, std::move(names));
}

}  // namespace tinkerlight
