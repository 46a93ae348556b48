#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/world/map/TileMap.h"

namespace App::scripts::Map {

class AtlasCatalog;

// Reads a world map saved by the tile-map editor as JSON (.tmj), with its
// tilesets embedded or in .tsj files beside it (docs/map-format.md). With
// `atlases`, every tile's frame is checked against its packed atlas.
// Nothing is built: the result is plain data.
//
// Nullopt, with the first problem in *error naming the file and the layer
// or object, when the map is not one the game can use.
std::optional<TileMap> LoadTileMap(const std::filesystem::path& file, AtlasCatalog* atlases, std::string* error);
// The same for a map's text; `file` names it and anchors its tileset files.
std::optional<TileMap> ParseTileMap(std::string_view text, const std::filesystem::path& file, AtlasCatalog* atlases,
                                    std::string* error);

}  // namespace App::scripts::Map
