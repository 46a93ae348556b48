#pragma once
#include <utility>

#include "engine/core/Component.h"
#include "game/world/map/TileMap.h"

namespace App::scripts::Map {

// An event zone of the world: keeps the trigger's fields on the zone's
// object, where the player's trigger contact finds them.
class EventZone : public engine::Component {
 public:
  explicit EventZone(MapEventTrigger trigger) : trigger_(std::move(trigger)) {}

  const MapEventTrigger& Trigger() const { return trigger_; }

 private:
  MapEventTrigger trigger_;
};

}  // namespace App::scripts::Map
