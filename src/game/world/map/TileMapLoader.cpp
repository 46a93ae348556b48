/*
 * Builds a TileMap from the editor's JSON in a fixed order: grid checks, size, map properties,
 * tilesets, layers, and last the frame list. Each step relies on the ones before it, as the
 * properties are checked against the map's size and the tile cells are resolved through the
 * tileset table. The helpers report a problem by throwing MapFormatError with the place it was
 * found. ParseTileMap turns that into nullopt and a message, so a map that fails halfway is never
 * handed out.
 */
#include "game/world/map/TileMapLoader.h"

#include <algorithm>

#include "engine/core/DataFile.h"
#include "game/world/map/MapFormatError.h"
#include "game/world/map/MapLimits.h"
#include "game/world/map/MapObjectReader.h"
#include "game/world/map/TileLayerReader.h"
#include "game/world/map/TiledJson.h"
#include "game/world/map/TiledProperties.h"
#include "game/world/map/TilesetTable.h"

namespace App::scripts::Map {
namespace {

using json = nlohmann::json;

void CheckGrid(const json& root, const std::string& where) {
  const std::string orientation = StringField(root, "orientation", where);
  if (orientation != "orthogonal") throw MapFormatError(where, "is " + orientation + "; the world map is orthogonal");
  if (OptionalBool(root, "infinite", false, where)) throw MapFormatError(where, "is infinite; the world map is finite");
  const int tileWidth = IntField(root, "tilewidth", where);
  const int tileHeight = IntField(root, "tileheight", where);
  if (tileWidth != kTilePixels || tileHeight != kTilePixels) {
    throw MapFormatError(where, "has " + std::to_string(tileWidth) + "x" + std::to_string(tileHeight) +
                                    " pixel tiles; the world is drawn in 16x16 tiles");
  }
}

// Offsets are compared with exactly 0, so even a fraction of a pixel is refused. The empty list
// lets a layer carry only the authors' notes as properties.
void CheckPlacement(const json& layer, const std::string& where) {
  if (OptionalNumber(layer, "offsetx", 0.0, where) != 0.0 || OptionalNumber(layer, "offsety", 0.0, where) != 0.0) {
    throw MapFormatError(where, "is offset; layers must lie on the map's grid");
  }
  TiledProperties(layer, where).ExpectOnly({});
}

// The names of tile layers and kObjectsLayer share one list, so a tile layer called "Objects" is
// refused too, whether it comes before or after the objects take their place.
void AddToDrawOrder(TileMap& map, const std::string& name, const std::string& where) {
  if (std::find(map.drawOrder.begin(), map.drawOrder.end(), name) != map.drawOrder.end()) {
    throw MapFormatError(where, "has the name of another drawn layer; each draws in a sorting layer of its name");
  }
  map.drawOrder.push_back(name);
}

void ReadLayers(const json& root, const TilesetTable& tilesets, AtlasCatalog* atlases, TileMap& map,
                const std::string& where) {
  const json& layers = RequireField(root, "layers", where);
  if (!layers.is_array()) throw MapFormatError(where, "field 'layers' must be a list");
  // One reader serves all object layers, because its used names, object count and player start
  // have to carry over from layer to layer.
  MapObjectReader objects(map, atlases);
  bool objectsPlaced = false;
  for (const json& layer : layers) {
    if (!layer.is_object()) throw MapFormatError(where, "every layer must be an object");
    const std::string name = StringField(layer, "name", where + ": layer");
    const std::string layerWhere = where + ": layer '" + name + "'";
    const std::string type = StringField(layer, "type", layerWhere);
    CheckPlacement(layer, layerWhere);
    if (type == "tilelayer") {
      // Tested before the layer is read, so the layer that would exceed the limit is refused
      // without its cells being converted.
      if (map.tileLayers.size() == kMaxTileLayers) {
        throw MapFormatError(layerWhere,
                             "is one tile layer too many; the game draws at most " + std::to_string(kMaxTileLayers));
      }
      AddToDrawOrder(map, name, layerWhere);
      map.tileLayers.push_back(ReadTileLayer(layer, map.columns, map.rows, tilesets, layerWhere));
    } else if (type == "objectgroup") {
      // The world's objects draw where the first layer holding some of them lies.
      if (objects.ReadLayer(layer, layerWhere) && !objectsPlaced) {
        // ReadLayer stands left of the && in the condition, so later object layers are still read
        // once the place is taken; they only add no second entry. A layer holding nothing but
        // walls or points returns false and leaves the place open.
        AddToDrawOrder(map, std::string(kObjectsLayer), layerWhere);
        objectsPlaced = true;
      }
    } else if (type == "group") {
      throw MapFormatError(layerWhere, "is a group; put its layers at the top level");
    } else {
      throw MapFormatError(layerWhere, "is of type '" + type + "'; the game reads tile layers and object layers");
    }
  }
  // With no drawn objects in the map, the objects layer goes in front of every tile layer; the
  // player is drawn in it, so it must exist.
  if (!objectsPlaced) AddToDrawOrder(map, std::string(kObjectsLayer), where);
  // Only valid after the loop, since the player's start may lie in any object layer.
  objects.Finish(where);
}

// The map's own properties: the animation files and the camera's bounds.
void ReadMapProperties(const json& root, TileMap& map, const std::string& where) {
  const TiledProperties properties(root, where);
  properties.ExpectOnly({"animations", "openDoor", "LimitUpLeft", "LimitDownRight", "CameraOffset", "pixelsPerUnit"});
  map.animations = properties.String("animations").value_or(std::string(kDefaultAnimations));
  map.openDoor = properties.String("openDoor").value_or("");
  // The value is only checked, not kept; leaving the property out means the same as 16.
  if (const auto ppu = properties.Number("pixelsPerUnit"); ppu && *ppu != kTilePixels) {
    throw MapFormatError(where, "property 'pixelsPerUnit' must be 16: a tile is one world unit");
  }
  map.cameraOffset = properties.Pair("CameraOffset");
  const engine::Rect bounds = map.Bounds();
  // Written as a negated range test so that a NaN, for which every comparison is false, is refused
  // as well.
  if (map.cameraOffset && !(map.cameraOffset->x >= 0.0f && map.cameraOffset->x <= bounds.w &&
                            map.cameraOffset->y >= 0.0f && map.cameraOffset->y <= bounds.h)) {
    throw MapFormatError(where, "property 'CameraOffset' must be from 0 up to the map's width and height");
  }
  // Without the two limits the corners are those of the map: at 64x56 tiles, up-left is (0, 0) and
  // down-right is (64, -56).
  const engine::Vec2 upLeft = properties.Pair("LimitUpLeft").value_or(engine::Vec2{bounds.x, bounds.y + bounds.h});
  const engine::Vec2 downRight =
      properties.Pair("LimitDownRight").value_or(engine::Vec2{bounds.x + bounds.w, bounds.y});
  for (const auto& [name, corner] : {std::pair{"LimitUpLeft", upLeft}, std::pair{"LimitDownRight", downRight}}) {
    if (!map.Covers(corner)) {
      throw MapFormatError(where,
                           std::string("property '") + name + "' lies outside the map (" + map.ExtentText() + ")");
    }
  }
  // Equal coordinates are refused too, which keeps the width and height of the camera's rectangle
  // above zero.
  if (upLeft.x >= downRight.x || upLeft.y <= downRight.y) {
    throw MapFormatError(where, "property 'LimitUpLeft' must lie left of and above 'LimitDownRight'");
  }
  // The rectangle starts at its lower left corner, as y points up. Limits (2, -3) and (60, -50)
  // give x 2, y -50, width 58 and height 47.
  map.cameraLimits = {upLeft.x, downRight.y, downRight.x - upLeft.x, upLeft.y - downRight.y};
}

TileMap Parse(std::string_view text, const std::filesystem::path& file, AtlasCatalog* atlases) {
  const std::string where = file.filename().string();
  const json root = ParseJsonObject(text, where);
  CheckGrid(root, where);
  TileMap map;
  map.file = file;
  map.columns = IntField(root, "width", 1, kMaxMapSide, where);
  map.rows = IntField(root, "height", 1, kMaxMapSide, where);
  // Bounds() is computed from columns and rows, so both must be set before this call.
  ReadMapProperties(root, map, where);
  TilesetTable tilesets(root, file, where, atlases);
  ReadLayers(root, tilesets, atlases, map, where);
  // The layers' cells are indices into this list, so it must keep the order in which the table
  // filled it.
  map.frames = std::move(tilesets.frames());
  return map;
}

}  // namespace

// Only MapFormatError becomes nullopt; other exceptions, such as a failed allocation, pass through
// to the caller. *error is written on failure alone, and a null `error` drops the message.
std::optional<TileMap> ParseTileMap(std::string_view text, const std::filesystem::path& file, AtlasCatalog* atlases,
                                    std::string* error) {
  try {
    return Parse(text, file, atlases);
  } catch (const MapFormatError& problem) {
    if (error != nullptr) *error = problem.what();
    return std::nullopt;
  }
}

// A file that can't be read is reported with its full path, while problems found in its text name
// just the file, as Parse uses the bare file name.
std::optional<TileMap> LoadTileMap(const std::filesystem::path& file, AtlasCatalog* atlases, std::string* error) {
  std::string problem;
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &problem);
  if (!text) {
    if (error != nullptr) *error = file.string() + ": " + problem;
    return std::nullopt;
  }
  return ParseTileMap(*text, file, atlases, error);
}

}  // namespace App::scripts::Map
