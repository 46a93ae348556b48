#pragma once
#include "engine/core/Math.h"

namespace App::scripts::System {

// Whether the player's body fits at `spot`: wholly inside the map's bounds,
// and no wall or object's body overlaps it.
// Where a continued game may put the player back.
bool IsStandingRoom(const engine::Rect& mapBounds, engine::Vec2 spot);

}  // namespace App::scripts::System
