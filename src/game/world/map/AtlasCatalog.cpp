/*
 * Loads an atlas description on first request, derives its set of frame names and serves both from
 * one cached entry. Failed reads are not cached, so the next request tries the file again.
 */
#include "game/world/map/AtlasCatalog.h"

#include "engine/core/DataFile.h"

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
  std::string problem;
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &problem);
  if (!text) {
    *error = "atlas '" + std::string(atlas) + "': " + file.string() + " " + problem;
    return nullptr;
  }
  auto description = engine::ParseAtlasJson(*text, file.string(), error);
  if (!description) return nullptr;
  Entry entry{std::move(*description), {}};
  // Walks entry.description because the parsed description has just been moved from.
  for (const engine::AtlasFrameInfo& frame : entry.description.frames) entry.names.insert(frame.name);
  // Map elements keep their address as others are added, so pointers handed out earlier stay valid
  // while the catalog lives.
  return &loaded_.emplace(std::string(atlas), std::move(entry)).first->second;
}

}  // namespace App::scripts::Map
