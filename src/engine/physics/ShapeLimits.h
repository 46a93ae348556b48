#pragma once

namespace engine {

// Box2D cannot simulate shapes of no extent; smaller ones are built this big.
inline constexpr float kMinShapeExtent = 0.005f;

}  // namespace engine
