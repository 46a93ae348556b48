/*
 * Answers questions about a loaded map: what lies on it, and what carries a given name. The
 * lookups walk the lists in order and change nothing.
 */
#include "game/world/map/TileMap.h"

#include <fmt/format.h>

#include <algorithm>

namespace App::scripts::Map {
namespace {

// The result points into the vector, so it holds only until that list changes or its map goes
// away. Null means no item has the name.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  const auto it = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

bool TileMap::Covers(engine::Vec2 point) const {
  const engine::Rect map = Bounds();
  return point.x >= map.x && point.x <= map.x + map.w && point.y >= map.y && point.y <= map.y + map.h;
}

// Two opposite corners are enough, as the map is an upright rectangle too; this counts on w and h
// not being negative.
bool TileMap::Covers(const engine::Rect& rect) const {
  return Covers(engine::Vec2{rect.x, rect.y}) && Covers(engine::Vec2{rect.x + rect.w, rect.y + rect.h});
}

std::string TileMap::ExtentText() const { return fmt::format("x 0 to {}, y {} to 0", columns, -rows); }

const MapGimmick* TileMap::FindGimmick(std::string_view name) const { return FindNamed(gimmicks, name); }
const MapPoint* TileMap::FindPoint(std::string_view name) const { return FindNamed(points, name); }

std::vector<std::string> TileMap::PlaceNames() const {
  std::vector<std::string> names;
  for (const MapGimmick& gimmick : gimmicks) names.push_back(gimmick.name);
  // Event zones may be unnamed, and an empty name gives nothing to refer to.
  for (const MapEventTrigger& event : events) {
    if (!event.name.empty()) names.push_back(event.name);
  }
  for (const MapPoint& point : points) names.push_back(point.name);
  return names;
}

}  // namespace App::scripts::Map
