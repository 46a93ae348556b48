#pragma once
#include <cstddef>

#include "engine/physics/ShapeLimits.h"

namespace App::scripts::Map {

// The most a map may hold. The world is 64 x 56 tiles with some hundred objects; far larger maps are
// mistakes (or damage) that would fill memory with tiles or overload the physics, so they are refused.
inline constexpr int kMaxMapSide = 1024;  // tiles across and down
inline constexpr std::size_t kMaxTileLayers = 32;
inline constexpr std::size_t kMaxTilesets = 64;
inline constexpr int kMaxTilesetTiles = 1 << 16;
inline constexpr std::size_t kMaxObjects = 16384;
// Walls (two shapes when they also hide what is behind them), gimmicks and event zones together.
inline constexpr std::size_t kMaxColliders = engine::kMaxShapes;

}  // namespace App::scripts::Map
