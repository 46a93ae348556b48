#pragma once
#include "engine/core/Math.h"
#include "game/world/map/TileMap.h"

namespace App::scripts::Map {

// The editor measures pixels from the map's top-left corner, y down; the
// world measures units from the same corner, y up.
struct MapCoordinates {
  static engine::Vec2 Point(double x, double y) {
    return {static_cast<float>(x / kTilePixels), static_cast<float>(-y / kTilePixels)};
  }
  // A rectangle given by its top-left corner and its size in pixels.
  static engine::Rect Rect(double x, double y, double width, double height) {
    const engine::Vec2 lowerLeft = Point(x, y + height);
    return {lowerLeft.x, lowerLeft.y, static_cast<float>(width / kTilePixels),
            static_cast<float>(height / kTilePixels)};
  }
};

}  // namespace App::scripts::Map
