#include "EngineCheckScene.h"

#include "engine/core/Scene.h"

namespace tinkerlight {

void BuildEngineCheckScene(engine::Scene& scene, const std::filesystem::path& /*assets*/) {
  scene.CreateObject("Main Camera");
}

}  // namespace tinkerlight
