/*
 * Turns one tile layer of the editor's JSON into a grid of frame indices. The layer's encoding,
 * size and entry count are checked before a cell is read, so the loop can index the data without
 * further bounds checks. Each entry is then narrowed to a 32-bit tile id, tested for transform
 * bits and handed to the TilesetTable, which must be complete by then. On the way the rows are
 * turned over, from the editor's top-first order to the game's bottom-first one.
 */
#include "game/world/map/TileLayerReader.h"

#include <cstdint>

#include "game/world/map/MapFormatError.h"
#include "game/world/map/MapLimits.h"
#include "game/world/map/TiledJson.h"
#include "game/world/map/TilesetTable.h"

namespace App::scripts::Map {
namespace {

using json = nlohmann::json;

// The editor keeps flips and rotations in the top bits of a tile id.
constexpr std::uint32_t kTransformBits = 0xF0000000u;

void CheckEncoding(const json& layer, const std::string& where) {
  const std::string encoding = OptionalString(layer, "encoding", "csv", where);
  if (encoding != "csv") {
    throw MapFormatError(where, "tile data is stored as " + encoding + "; save the map with the CSV tile layer format");
  }
  if (layer.contains("chunks")) throw MapFormatError(where, "holds chunks of an infinite map; the world map is finite");
}

// Takes a whole number whether the JSON library holds it as unsigned or as non-negative signed;
// 5.0 is held as a float and refused. Ids beyond 32 bits are refused before narrowing, because
// 4294967301 would otherwise become tile 5.
std::uint32_t TileId(const json& value, std::size_t index, const std::string& where) {
  if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<std::int64_t>() >= 0)) {
    throw MapFormatError(where, "entry " + std::to_string(index) + " of field 'data' is no tile id");
  }
  const std::uint64_t id = value.get<std::uint64_t>();
  if (id > UINT32_MAX) throw MapFormatError(where, "entry " + std::to_string(index) + " of field 'data' is no tile id");
  return static_cast<std::uint32_t>(id);
}

}  // namespace

MapTileLayer ReadTileLayer(const json& layer, int columns, int rows, const TilesetTable& tilesets,
                           const std::string& where) {
  CheckEncoding(layer, where);
  const int width = IntField(layer, "width", 1, kMaxMapSide, where);
  const int height = IntField(layer, "height", 1, kMaxMapSide, where);
  if (width != columns || height != rows) {
    throw MapFormatError(where, "is " + std::to_string(width) + "x" + std::to_string(height) + " tiles, the map " +
                                    std::to_string(columns) + "x" + std::to_string(rows));
  }
  const json& data = RequireField(layer, "data", where);
  const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
  if (!data.is_array() || data.size() != count) {
    throw MapFormatError(where, "field 'data' must list " + std::to_string(count) + " tile ids");
  }

  MapTileLayer out;
  out.name = StringField(layer, "name", where);
  const double opacity = OptionalNumber(layer, "opacity", 1.0, where);
  if (opacity < 0.0 || opacity > 1.0) {
    // An absent opacity reads as 1 and passes, so the field is present whenever this message is
    // built.
    throw MapFormatError(where,
                         "field 'opacity' must be from 0 to 1, not " + RequireField(layer, "opacity", where).dump());
  }
  out.opacity = static_cast<float>(opacity);
  out.cells.assign(count, kNoTile);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t gid = TileId(data[i], i, where);
    // Id 0 is an empty cell and keeps the kNoTile set above.
    if (gid == 0) continue;
    const int column = static_cast<int>(i % static_cast<std::size_t>(columns));
    const int editorRow = static_cast<int>(i / static_cast<std::size_t>(columns));
    const std::string cell = where + ": tile at (" + std::to_string(column) + ", " + std::to_string(editorRow) + ")";
    // This must come before the lookup: with a top bit set the id would be a huge number and be
    // reported as belonging to no tileset.
    if ((gid & kTransformBits) != 0) {
      throw MapFormatError(cell, "is flipped or rotated; the game draws tiles only as they are in their atlas");
    }
    // On a map 56 rows high, editor row 0 becomes row 55 and editor row 55 becomes row 0.
    const int row = rows - 1 - editorRow;
    out.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)] =
        tilesets.FrameIndex(gid, cell);
  }
  return out;
}

}  // namespace App::scripts::Map
