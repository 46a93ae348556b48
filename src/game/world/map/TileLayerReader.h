#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "game/world/map/TileMap.h"

namespace App::scripts::Map {

class TilesetTable;

// A tile layer of `columns` x `rows` cells in the editor's CSV form (a list
// of tile ids, top row first). Flipped or rotated tiles are refused: the
// game draws tiles as they are in their atlas. Throws MapFormatError.
MapTileLayer ReadTileLayer(const nlohmann::json& layer, int columns, int rows, const TilesetTable& tilesets,
                           const std::string& where);

}  // namespace App::scripts::Map
