#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Collider2D;
}

namespace App::scripts::Player {

// Walking that forgives, as top-down adventures do: when a walk mostly along
// one axis is blocked straight on, but the body would pass a little to one
// side (a one-tile gap entered a few pixels off its line, a corner clipped),
// the way sideways to where it passes; none when the way is open, or
// nothing opens within half a tile, or the walk is a true diagonal.
std::optional<engine::Vec2> CornerSlide(const engine::Collider2D& body, engine::Vec2 move);

}  // namespace App::scripts::Player
