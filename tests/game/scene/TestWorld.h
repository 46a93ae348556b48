#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace scene_test {

using json = nlohmann::json;

// Pieces of the tile-map editor's JSON, in its pixel coordinates (y down).
json Property(const std::string& name, const json& value);
json Rectangle(int id, const std::string& name, double x, double y, double w, double h,
               std::vector<json> properties = {});
json PointObject(int id, const std::string& name, double x, double y, std::vector<json> properties = {});
json TileLayer(const std::string& name, int columns, int rows, std::vector<std::uint32_t> data);
json ObjectLayer(const std::string& name, std::vector<json> objects);
// An embedded tileset of atlas `atlas` whose tile i shows frames[i] (an empty name: no frame property).
json Tileset(int firstgid, const std::string& atlas, const std::vector<std::string>& frames);
// An orthogonal map of 16-pixel tiles without layers.
json EmptyMap(int columns, int rows, std::vector<json> tilesets);

// A world on disk as the program's assets folder holds it:
//   <root>/sprites/<atlas>.json + .png   <root>/world/world.tmj, animations.json, gimmicks/*.json
//
// The standard world is 40 x 24 tiles; world y runs from 0 at the top down to -24.
//   ground: grass everywhere; over: one roof tile in the top-left corner (drawn above the objects).
//   EastWall   Wall over x 20..21, the whole height.
//   Hedge      RayWall (sight only) over x 4..9, y -14.8..-14.6.
//   Rock00     buggy, talkable rock at (4.5, -19.5), 1 x 1, repaired by Rock00_DelRock.
//   Sign00     talkable sign standing at (6.5, -13.5), its collider 1 x 2 over y -14..-12.
//   Bugy       buggy creature at (14.5, -19.5) that the repair erases (Npc01__Bugy_DelBugy).
//   Lamp       decoration at (10, -10).
//   Zone00     event zone over x 2..4, y -10..-8 (Event00).
//   Points: PlayerStart (2.5, -19.5); WestOfWall (17, -12); Far (28, -4); BehindHedge (6.5, -15);
//           EventController02/_PlayerPos (12, -6). Camera limits x 0..30, y -24..0.
//   MirrorLine y -4; MirrorGlass x 1..3, y -4..-2.
class TestWorld {
 public:
  explicit TestWorld(std::filesystem::path root);

  static constexpr int kColumns = 40;
  static constexpr int kRows = 24;

  // Editor pixels of a world coordinate.
  static double PixelX(double worldX) { return worldX * 16.0; }
  static double PixelY(double worldY) { return -worldY * 16.0; }

  void WriteAtlas(const std::string& name, std::initializer_list<std::string> frames) const;
  void WriteText(const std::filesystem::path& relative, const std::string& text) const;
  // Writes `map` as world/world.tmj; returns its path.
  std::filesystem::path WriteMap() const;

  std::filesystem::path root;
  std::filesystem::path sprites;
  std::filesystem::path mapFile;
  json map;

  // The standard map's layers, to edit before WriteMap.
  json& Layer(const std::string& name);
};

}  // namespace scene_test
