#include "SceneRegistry.h"

#include "EngineCheckScene.h"
#include "RunReport.h"
#include "engine/input/script/ScriptCommands.h"
#include "engine/runtime/Runtime.h"

namespace tinkerlight {

void RegisterScenes(engine::Runtime& runtime, const std::filesystem::path& assets, RunReport& /*report*/) {
  runtime.core().scenes().Register(std::string(kEngineCheckScene),
                                   [assets](engine::Scene& scene) { BuildEngineCheckScene(scene, assets); });
}

std::string FirstSceneName(const engine::Runtime& runtime) {
  const auto& scenes = const_cast<engine::Runtime&>(runtime).core().scenes();
  return scenes.Has("Title") ? "Title" : std::string(kEngineCheckScene);
}

void RegisterScriptCommands(engine::Runtime& /*runtime*/, engine::ScriptCommands& /*commands*/) {}

}  // namespace tinkerlight
