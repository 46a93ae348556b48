#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace App::scripts::System {

// Where the player can stand next to `place`: on a point or in an event
// zone itself; beside a gimmick's collider, trying below, left, right and
// above it for a spot where no wall or gimmick reaches into the player's
// `body`. None when every side is blocked.
std::optional<engine::Vec2> WarpSpot(const engine::GameObject& place, const engine::Collider2D& body);

}  // namespace App::scripts::System
