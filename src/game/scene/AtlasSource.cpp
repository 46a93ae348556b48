#include "game/scene/AtlasSource.h"

#include <map>

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "game/world/map/AtlasCatalog.h"

namespace App::scripts::System {
namespace {

using LoadedAtlases = std::map<std::string, std::shared_ptr<const engine::Atlas>>;

// `read` gives the atlas's JSON half, or null to read the file the usual way.
template <typename DescriptionReader>
AtlasSource AtlasesFrom(std::filesystem::path dir, DescriptionReader read) {
  auto loaded = std::make_shared<LoadedAtlases>();
  return [dir = std::move(dir), read = std::move(read),
          loaded](const std::string& name) -> std::shared_ptr<const engine::Atlas> {
    const std::string file = (dir / (name + ".json")).string();
    const engine::AtlasDescription* description = read(name);
    if (engine::Renderer* renderer = engine::Renderer::Current()) {
      return description != nullptr ? renderer->LoadAtlas(file, *description) : renderer->LoadAtlas(file);
    }
    auto& atlas = (*loaded)[name];
    if (atlas == nullptr) {
      atlas = description != nullptr ? engine::Atlas::Load({}, file, *description, nullptr)
                                     : engine::Atlas::Load({}, file, nullptr);
    }
    return atlas;
  };
}

}  // namespace

AtlasSource AtlasesIn(std::filesystem::path spritesDir) {
  return AtlasesFrom(std::move(spritesDir),
                     [](const std::string&) -> const engine::AtlasDescription* { return nullptr; });
}

AtlasSource AtlasesIn(std::shared_ptr<Map::AtlasCatalog> catalog) {
  std::filesystem::path dir = catalog->folder();
  // A file the catalog cannot read is read again by Atlas::Load, which shows
  // its placeholder and logs why.
  return AtlasesFrom(std::move(dir), [catalog = std::move(catalog)](const std::string& name) {
    std::string error;
    return catalog->Description(name, &error);
  });
}

}  // namespace App::scripts::System
