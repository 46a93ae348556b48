#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Atlas;
}

namespace App::scripts::Map {
class AtlasCatalog;
}

namespace App::scripts::System {

// The packed atlas of a name ("tiles", "objects", ...), for the builder.
using AtlasSource = std::function<std::shared_ptr<const engine::Atlas>(const std::string& name)>;

// Atlases from `spritesDir`/<name>.json: the renderer's shared ones when a
// renderer runs, else read once per source without pictures on screen.
AtlasSource AtlasesIn(std::filesystem::path spritesDir);
// The same from the files `catalog` read (reading the others into it), so
// that the world is drawn with the atlases it was checked against and no
// atlas file is read twice.
AtlasSource AtlasesIn(std::shared_ptr<Map::AtlasCatalog> catalog);

}  // namespace App::scripts::System
