#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/world/map/TileMap.h"

namespace App::scripts::Map {

class AtlasCatalog;

// The tilesets of one map and the atlas frame each global tile id shows.
// A tileset names its atlas by its property "atlas" (else by its own name)
// and each tile its frame by the tile property "frame".
class TilesetTable {
 public:
  // Reads the map's "tilesets": embedded ones, or external .tsj files found
  // relative to the map. With `atlases`, every frame is checked against its
  // atlas. Throws MapFormatError.
  TilesetTable(const nlohmann::json& map, const std::filesystem::path& mapFile, const std::string& mapWhere,
               AtlasCatalog* atlases);

  // The index into frames() of a tile id without flip bits, above 0.
  // Throws for an id no tileset holds and for a tile without a frame.
  int FrameIndex(std::uint32_t gid, const std::string& where) const;
  std::vector<TileFrame>& frames() { return frames_; }

 private:
  struct Tileset {
    std::uint32_t firstgid = 0;
    std::uint32_t count = 0;
    std::string where;
    std::map<std::uint32_t, int> frameOfTile;
  };

  void Read(const nlohmann::json& reference, const std::filesystem::path& mapFile, const std::string& mapWhere,
            AtlasCatalog* atlases);
  int AddFrame(TileFrame frame);

  std::vector<Tileset> tilesets_;  // by ascending firstgid
  std::vector<TileFrame> frames_;
};

}  // namespace App::scripts::Map
