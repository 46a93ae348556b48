#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/world/map/TileMap.h"

namespace App::scripts::Map {

class AtlasCatalog;
class TiledProperties;

// Reads the objects of the map's object layers into `map`, each by its
// type: Wall, RayWall, Gimmick, Decoration, EventTrigger or Point; the
// objects PlayerStart, MirrorLine and MirrorGlass by their names (see
// docs/map-format.md). Gimmicks, event zones and points are found by their
// names, so each name may be used once. Refuses more objects and colliders than
// MapLimits.h allows. Throws MapFormatError.
class MapObjectReader {
 public:
  // With `atlases`, decoration frames are checked against their atlas.
  MapObjectReader(TileMap& map, AtlasCatalog* atlases) : map_(map), atlases_(atlases) {}

  // True when the layer holds objects drawn in the world (gimmicks, decorations).
  bool ReadLayer(const nlohmann::json& layer, const std::string& where);
  // What the map lacks once every layer was read (the player's start).
  void Finish(const std::string& where);

 private:
  enum class Shape { Rectangle, Point, Polyline };
  struct EditorObject;

  EditorObject Parse(const nlohmann::json& object, const std::string& layerWhere) const;
  // True when the object is drawn in the world.
  bool Read(const EditorObject& object);
  void TakeName(const EditorObject& object);
  void ReadWall(const EditorObject& object, bool sightOnly);
  void ReadGimmick(const EditorObject& object);
  void ReadDecoration(const EditorObject& object);
  void ReadEvent(const EditorObject& object);
  void ReadPoint(const EditorObject& object);
  void ReadPlayerStart(const EditorObject& object);
  void ReadMirrorLine(const EditorObject& object);
  void ReadMirrorGlass(const EditorObject& object);

  TileMap& map_;
  AtlasCatalog* atlases_;
  std::set<std::string, std::less<>> names_;
  std::size_t objectCount_ = 0;
  bool hasPlayer_ = false;
  std::optional<engine::Rect> mirrorGlass_;
  std::string glassWhere_;
};

}  // namespace App::scripts::Map
