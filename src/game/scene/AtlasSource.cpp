#include "game/scene/AtlasSource.h"

#include <map>

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

namespace App::scripts::System {

AtlasSource AtlasesIn(std::filesystem::path spritesDir) {
  auto loaded = std::make_shared<std::map<std::string, std::shared_ptr<const engine::Atlas>>>();
  return [dir = std::move(spritesDir), loaded](const std::string& name) -> std::shared_ptr<const engine::Atlas> {
    const std::string file = (dir / (name + ".json")).string();
    if (engine::Renderer* renderer = engine::Renderer::Current()) return renderer->LoadAtlas(file);
    auto& atlas = (*loaded)[name];
    if (atlas == nullptr) atlas = engine::Atlas::Load({}, file, nullptr);
    return atlas;
  };
}

}  // namespace App::scripts::System
