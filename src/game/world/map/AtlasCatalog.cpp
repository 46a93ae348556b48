#include "game/world/map/AtlasCatalog.h"

#include <fstream>
#include <sstream>

#include "engine/render/AtlasFile.h"

namespace App::scripts::Map {

const AtlasCatalog::FrameNames* AtlasCatalog::Frames(std::string_view atlas, std::string* error) {
  if (const auto it = loaded_.find(atlas); it != loaded_.end()) return &it->second;
  const std::filesystem::path file = folder_ / (std::string(atlas) + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "atlas '" + std::string(atlas) + "' has no file " + file.string();
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto description = engine::ParseAtlasJson(text.str(), file.string(), error);
  if (!description) return nullptr;
  FrameNames names;
  for (const engine::AtlasFrameInfo& frame : description->frames) names.insert(frame.name);
  return &loaded_.emplace(std::string(atlas), std::move(names)).first->second;
}

}  // namespace App::scripts::Map
