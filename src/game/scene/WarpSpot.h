#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace App::scripts::System {

// Where the player can stand next to `place`: on a point or in an event
// zone itself; beside a gimmick's collider, trying below, left, right and
// above it for a spot that no wall or gimmick covers. None when every side is blocked.
std::optional<engine::Vec2> WarpSpot(const engine::GameObject& place);

}  // namespace App::scripts::System
