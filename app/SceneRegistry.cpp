/*
 * Connects the game's scenes, script commands and report section to the engine, around one shared
 * world source. The constructor creates that source, StartReadingWorld can set it reading early,
 * and WorldFailure and RegisterScriptCommands ask it for the result. The scene builders are
 * callbacks that capture what they need by value, so they do not refer back to the registry.
 */
#include "SceneRegistry.h"

#include "EngineCheckScene.h"
#include "RunReport.h"
#include "engine/core/SceneManager.h"
#include "engine/input/script/ScriptCommands.h"
#include "game/scene/EndingScriptCommands.h"
#include "game/scene/FlowScriptCommands.h"
#include "game/scene/GameReport.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameScriptCommands.h"
#include "game/scene/GameWorldSource.h"
#include "game/scene/MovieScriptCommands.h"
#include "game/scene/TitleScene.h"
#include "game/scene/UiScriptCommands.h"

namespace tinkerlight {

using App::scripts::System::GameWorldSource;

SceneRegistry::SceneRegistry(const std::filesystem::path& assets)
    : assets_(assets), world_(std::make_shared<GameWorldSource>(assets)) {}

SceneRegistry::~SceneRegistry() = default;

const std::vector<std::string_view>& SceneRegistry::SceneNames() {
  // Kept in step with RegisterScenes by hand: a scene added there has to be added here too, or
  // --scene is checked against a list without it.
  static const std::vector<std::string_view> names{App::scripts::System::kTitleScene, App::scripts::System::kGameScene,
                                                   kEngineCheckScene};
  return names;
}

void SceneRegistry::RegisterScenes(engine::SceneManager& scenes, RunReport& report) const {
  scenes.Register(std::string(kEngineCheckScene),
                  [assets = assets_](engine::Scene& scene) { BuildEngineCheckScene(scene, assets); });
  // The callback shares ownership of the world source, which therefore lives as long as the
  // callback does.
  scenes.Register(std::string(App::scripts::System::kGameScene),
                  [world = world_](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, *world); });
  // The title's assets are worked out once, at registration, not each time the scene is built.
  scenes.Register(std::string(App::scripts::System::kTitleScene),
                  [title = App::scripts::System::TitleAssetsIn(assets_)](engine::Scene& scene) {
                    App::scripts::System::BuildTitleScene(scene, title);
                  });
  report.AddContributor(App::scripts::System::WriteGameReport);
}

void SceneRegistry::StartReadingWorld() const { world_->StartReading(); }

std::string SceneRegistry::FirstSceneName(const engine::SceneManager& scenes) {
  for (const std::string_view name : {App::scripts::System::kTitleScene, App::scripts::System::kGameScene}) {
    if (scenes.Has(name)) return std::string(name);
  }
  return std::string(kEngineCheckScene);
}

std::string SceneRegistry::WorldFailure(std::string_view firstScene, bool wait) const {
  // The order of the tests matters: the engine check scene needs no world, and without `wait` a
  // read still under way returns here before Get is called.
  if (firstScene == kEngineCheckScene || (!wait && !world_->IsReady()) || world_->Get() != nullptr) return {};
  return "cannot build the world: " + world_->error();
}

void SceneRegistry::RegisterScriptCommands(engine::ScriptCommands& commands) const {
  std::optional<App::scripts::System::ScriptWorldNames> names;
  // With no world, `names` stays empty and the commands are registered all the same.
  if (const auto* world = world_->Get()) names = App::scripts::System::NamesOf(world->map);
  App::scripts::System::RegisterGameScriptCommands(commands, std::move(names));
  App::scripts::System::RegisterFlowScriptCommands(commands);
  App::scripts::System::RegisterUiScriptCommands(commands);
  App::scripts::System::RegisterEndingScriptCommands(commands);
  App::scripts::System::RegisterMovieScriptCommands(commands);
}

}  // namespace tinkerlight
