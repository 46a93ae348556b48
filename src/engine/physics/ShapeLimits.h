#pragma once
#include <cstddef>

namespace engine {

// Box2D cannot simulate shapes of no extent; smaller ones are built this big.
inline constexpr float kMinShapeExtent = 0.005f;

// The most shapes a scene is built with. Box2D's broad phase fails long before memory does (some
// 50,000 boxes crash it), so whatever builds shapes from a file keeps below this.
inline constexpr std::size_t kMaxShapes = 8192;

}  // namespace engine
