/*
 * Reads an atlas file on the first request and answers later ones from loaded_. A failed read is
 * not remembered, so the next request tries the file again. Map entries do not move when others
 * are added, so the returned pointers hold as long as the catalog does.
 */
#include "game/world/map/AtlasCatalog.h"

#include <fstream>
#include <sstream>

namespace App::scripts::Map {

const AtlasCatalog::FrameNames* AtlasCatalog::Frames(std::string_view atlas, std::string* error) {
  const Entry* entry = Read(atlas, error);
  return entry != nullptr ? &entry->names : nullptr;
}

const engine::AtlasDescription* AtlasCatalog::Description(std::string_view atlas, std::string* error) {
  const Entry* entry = Read(atlas, error);
  return entry != nullptr ? &entry->description : nullptr;
}

const AtlasCatalog::Entry* AtlasCatalog::Read(std::string_view atlas, std::string* error) {
  if (const auto it = loaded_.find(atlas); it != loaded_.end()) return &it->second;
  const std::filesystem::path file = FileOf(atlas);
  std::ifstream in(file, std::ios::binary);
  // The error text is written without a null test, so callers have to pass a string.
  if (!in) {
    *error = "atlas '" + std::string(atlas) + "' has no file " + file.string();
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto description = engine::ParseAtlasJson(text.str(), file.string(), error);
  if (!description) return nullptr;
  Entry entry{std::move(*description), {}};
  for (const engine::AtlasFrameInfo& frame : entry.description.frames) entry.names.insert(frame.name);
  return &loaded_.emplace(std::string(atlas), std::move(entry)).first->second;
}

}  // namespace App::scripts::Map
