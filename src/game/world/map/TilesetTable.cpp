/*
 * Resolves the tile ids of a map to indices into one shared list of atlas frames. The constructor
 * reads each tileset, embedded or from its own file, collects the frames its tiles name and then
 * sorts the tilesets by first id. FrameIndex depends on that order to find the tileset an id
 * belongs to. Tiles showing the same picture share one entry, even across tilesets.
 */
#include "game/world/map/TilesetTable.h"

#include <algorithm>

#include "game/world/map/AtlasCatalog.h"
#include "game/world/map/MapFormatError.h"
#include "game/world/map/MapLimits.h"
#include "game/world/map/TiledJson.h"
#include "game/world/map/TiledProperties.h"

namespace App::scripts::Map {
namespace {

using json = nlohmann::json;

void CheckTileSize(const json& tileset, const std::string& where) {
  const int width = IntField(tileset, "tilewidth", where);
  const int height = IntField(tileset, "tileheight", where);
  if (width != kTilePixels || height != kTilePixels) {
    throw MapFormatError(where, "tiles are " + std::to_string(width) + "x" + std::to_string(height) +
                                    " pixels; the world is drawn in 16x16 tiles");
  }
}

// Without a catalog the names are taken as written, so a wrong frame name goes unnoticed here.
// With one, an atlas that can't be listed is an error of its own, reported with the catalog's
// message.
void CheckFrame(AtlasCatalog* atlases, const TileFrame& frame, const std::string& where) {
  if (atlases == nullptr) return;
  std::string error;
  const AtlasCatalog::FrameNames* names = atlases->Frames(frame.atlas, &error);
  if (names == nullptr) throw MapFormatError(where, error);
  if (!names->contains(frame.frame)) {
    throw MapFormatError(where, "atlas '" + frame.atlas + "' has no frame '" + frame.frame + "'");
  }
}

}  // namespace

TilesetTable::TilesetTable(const json& map, const std::filesystem::path& mapFile, const std::string& mapWhere,
                           AtlasCatalog* atlases) {
  const json& list = RequireField(map, "tilesets", mapWhere);
  if (!list.is_array()) throw MapFormatError(mapWhere, "field 'tilesets' must be a list");
  if (list.size() > kMaxTilesets) {
    throw MapFormatError(mapWhere, "has " + std::to_string(list.size()) + " tilesets; a map uses at most " +
                                       std::to_string(kMaxTilesets));
  }
  for (const json& reference : list) Read(reference, mapFile, mapWhere, atlases);
  // Sorted only after all are read, because the list in the file need not be in id order and
  // FrameIndex takes the last tileset that starts at or below an id.
  std::sort(tilesets_.begin(), tilesets_.end(),
            [](const Tileset& a, const Tileset& b) { return a.firstgid < b.firstgid; });
}

void TilesetTable::Read(const json& reference, const std::filesystem::path& mapFile, const std::string& mapWhere,
                        AtlasCatalog* atlases) {
  if (!reference.is_object()) throw MapFormatError(mapWhere, "every tileset must be an object");
  Tileset tileset;
  const int firstgid = IntField(reference, "firstgid", mapWhere + ": tileset");
  if (firstgid < 1) throw MapFormatError(mapWhere, "a tileset's firstgid must be 1 or more");
  tileset.firstgid = static_cast<std::uint32_t>(firstgid);

  // Declared outside the branch because `data` may point to it for the rest of the function.
  json external;
  const json* data = &reference;
  std::string where = mapWhere + ": tileset";
  if (reference.contains("source")) {
    // The path is taken relative to the map's folder. From here on messages name the tileset file
    // instead of the map, since that is where the problem has to be mended.
    const std::filesystem::path file = mapFile.parent_path() / StringField(reference, "source", where);
    where = file.filename().string();
    external = ReadJsonFile(file, file.string());
    data = &external;
  }
  const std::string name = StringField(*data, "name", where);
  if (!reference.contains("source")) where += " '" + name + "'";
  tileset.where = where;
  CheckTileSize(*data, where);
  const int count = IntField(*data, "tilecount", 0, kMaxTilesetTiles, where);
  tileset.count = static_cast<std::uint32_t>(count);

  const TiledProperties properties(*data, where);
  properties.ExpectOnly({"atlas"});
  // A tileset without the property uses the atlas that bears the tileset's own name.
  const std::string atlas = properties.String("atlas").value_or(name);
  if (const auto tiles = data->find("tiles"); tiles != data->end()) {
    if (!tiles->is_array()) throw MapFormatError(where, "field 'tiles' must be a list");
    for (const json& tile : *tiles) {
      const int id = IntField(tile, "id", where + ": tile");
      const std::string tileWhere = where + ": tile " + std::to_string(id);
      // Ids here are local and start at 0, so a tileset of 100 tiles allows 0 to 99, and an empty
      // one allows none.
      if (id < 0 || id >= count)
        throw MapFormatError(tileWhere, "lies outside the tileset's " + std::to_string(count) + " tiles");
      const TiledProperties tileProperties(tile, tileWhere);
      tileProperties.ExpectOnly({"frame"});
      const auto frame = tileProperties.String("frame");
      // A tile may lack a frame as long as no cell uses it; FrameIndex refuses it on first use.
      if (!frame) continue;
      TileFrame tileFrame{atlas, *frame};
      CheckFrame(atlases, tileFrame, tileWhere);
      // If a tile id is listed twice, the later frame replaces the earlier one.
      tileset.frameOfTile[static_cast<std::uint32_t>(id)] = AddFrame(std::move(tileFrame));
    }
  }
  tilesets_.push_back(std::move(tileset));
}

// Returns the index of an equal frame if there is one, otherwise appends. Entries are never moved
// or removed here, so indices already given to tiles stay valid.
int TilesetTable::AddFrame(TileFrame frame) {
  const auto it = std::find(frames_.begin(), frames_.end(), frame);
  if (it != frames_.end()) return static_cast<int>(it - frames_.begin());
  frames_.push_back(std::move(frame));
  return static_cast<int>(frames_.size() - 1);
}

// With tilesets starting at 1 (100 tiles) and 101 (50 tiles), id 120 falls to the second as local
// tile 19. Id 160 also lands there, but its local number 59 is past the 50 tiles, so it is
// refused; the count test catches gaps between tilesets in the same way.
int TilesetTable::FrameIndex(std::uint32_t gid, const std::string& where) const {
  const Tileset* owner = nullptr;
  for (const Tileset& tileset : tilesets_) {
    if (tileset.firstgid <= gid) owner = &tileset;
  }
  // The subtraction is unsigned but can't wrap, as the loop picks only owners whose firstgid is at
  // most `gid`.
  if (owner == nullptr || gid - owner->firstgid >= owner->count) {
    throw MapFormatError(where, "tile id " + std::to_string(gid) + " belongs to no tileset of the map");
  }
  const std::uint32_t local = gid - owner->firstgid;
  const auto it = owner->frameOfTile.find(local);
  if (it == owner->frameOfTile.end()) {
    throw MapFormatError(where, "uses tile " + std::to_string(local) + " of " + owner->where +
                                    ", which has no property 'frame' naming its atlas frame");
  }
  return it->second;
}

}  // namespace App::scripts::Map
