#include "game/world/map/TileMap.h"

#include <algorithm>

namespace App::scripts::Map {
namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  const auto it = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

const MapGimmick* TileMap::FindGimmick(std::string_view name) const { return FindNamed(gimmicks, name); }
const MapPoint* TileMap::FindPoint(std::string_view name) const { return FindNamed(points, name); }

std::vector<std::string> TileMap::PlaceNames() const {
  std::vector<std::string> names;
  for (const MapGimmick& gimmick : gimmicks) names.push_back(gimmick.name);
  for (const MapEventTrigger& event : events) {
    if (!event.name.empty()) names.push_back(event.name);
  }
  for (const MapPoint& point : points) names.push_back(point.name);
  return names;
}

}  // namespace App::scripts::Map
