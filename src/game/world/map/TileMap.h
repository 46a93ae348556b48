#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/system/Flag.h"
#include "game/world/map/StoryEvent.h"

namespace App::scripts::Map {

// A world map as the game reads it from the tile-map editor's JSON
// (docs/map-format.md). Everything is in world units: x to the right, y up,
// the origin at the map's top-left corner, so the map lies below y = 0.

inline constexpr int kTilePixels = 16;
inline constexpr int kNoTile = -1;

// What an object is, by its type (the editor's class).
inline constexpr std::string_view kWallType = "Wall";
inline constexpr std::string_view kRayWallType = "RayWall";
inline constexpr std::string_view kGimmickType = "Gimmick";
inline constexpr std::string_view kDecorationType = "Decoration";
inline constexpr std::string_view kEventTriggerType = "EventTrigger";
inline constexpr std::string_view kPointType = "Point";
// Objects known by their name.
inline constexpr std::string_view kPlayerStart = "PlayerStart";
inline constexpr std::string_view kMirrorLine = "MirrorLine";
inline constexpr std::string_view kMirrorGlass = "MirrorGlass";
// The sorting layer of the world's objects and the player.
inline constexpr std::string_view kObjectsLayer = "Objects";
inline constexpr std::string_view kDefaultDecorationAtlas = "objects";
inline constexpr std::string_view kDefaultAnimations = "animations.json";
inline constexpr std::string_view kNoLook = "—";
inline constexpr std::string_view kDefaultPlayerAnimations =
    "player_walk_down, player_walk_left, player_walk_up, player_walk_right";

// One tile picture: a frame of a packed atlas.
struct TileFrame {
  std::string atlas;
  std::string frame;
  bool operator==(const TileFrame&) const = default;
};

struct MapTileLayer {
  std::string name;
  float opacity = 1.0f;
  // cells[row * columns + column]: an index into TileMap::frames or kNoTile.
  // Row 0 is the bottom row.
  std::vector<int> cells;
};

// Blocks the player (movement), line of sight for talking (sight), or both.
struct MapWall {
  std::string name;
  engine::Rect rect;
  bool blocksMovement = true;
  bool blocksSight = false;
};

// A world object with a state list. The rectangle is its collider; it
// stands on the centre of the rectangle's bottom unit, where its sprite's
// pivot sits.
struct MapGimmick {
  std::string name;
  engine::Rect rect;
  engine::Vec2 position;
  // The state list, relative to the map's folder.
  std::string stateList;
  // The animation state 0 shows, noted for the map's authors and checked
  // against the state list; kNoLook: state 0 shows nothing; empty: not given.
  std::string look;
};

// A still picture without states; the frame's pivot sits on the point.
struct MapDecoration {
  std::string name;
  engine::Vec2 position;
  std::string atlas{kDefaultDecorationAtlas};
  std::string frame;
};

// An event zone; the fields of the event trigger the event system reads.
struct MapEventTrigger {
  std::string name;
  engine::Rect rect;
  StoryEvent EventType = StoryEvent::Event00;
  Define::Flag EventFlag = Define::Flag::None;
  Define::Flag IgnoreFlag = Define::Flag::None;
  Define::Flag TriggerFlag = Define::Flag::None;
};

struct MapPoint {
  std::string name;
  engine::Vec2 position;
};

struct MapPlayer {
  engine::Vec2 position;
  // Walking animations, ordered down, left, up, right.
  std::vector<std::string> animations;
};

struct MapMirror {
  // The horizontal line the player is reflected about.
  float lineY = 0.0f;
  // Where the reflection shows; none: everywhere.
  std::optional<engine::Rect> glass;
};

struct TileMap {
  std::filesystem::path file;
  int columns = 0;
  int rows = 0;
  std::vector<TileFrame> frames;
  std::vector<MapTileLayer> tileLayers;
  // Tile layer names and kObjectsLayer, back to front, as in the editor.
  std::vector<std::string> drawOrder;
  std::vector<MapWall> walls;
  std::vector<MapGimmick> gimmicks;
  std::vector<MapDecoration> decorations;
  std::vector<MapEventTrigger> events;
  std::vector<MapPoint> points;
  MapPlayer player;
  // The playable world the camera stays inside; the whole map by default.
  engine::Rect cameraLimits;
  // Half the visible width and height; none: the camera's own view.
  std::optional<engine::Vec2> cameraOffset;
  std::optional<MapMirror> mirror;
  // The animation file, relative to the map's folder.
  std::string animations{kDefaultAnimations};
  // The animation closed doors show when an ending opens them; empty: none.
  std::string openDoor;

  engine::Rect Bounds() const {
    return {0.0f, -static_cast<float>(rows), static_cast<float>(columns), static_cast<float>(rows)};
  }
  // Whether the point, or the whole rectangle, lies on the map (edges included).
  bool Covers(engine::Vec2 point) const;
  bool Covers(const engine::Rect& rect) const;
  // The map's extent for messages: "x 0 to 64, y -56 to 0".
  std::string ExtentText() const;
  std::filesystem::path Resolve(const std::string& relative) const { return file.parent_path() / relative; }
  const MapGimmick* FindGimmick(std::string_view name) const;
  const MapPoint* FindPoint(std::string_view name) const;
  // Gimmick, event zone and point names: what scripts may warp to.
  std::vector<std::string> PlaceNames() const;
};

}  // namespace App::scripts::Map
