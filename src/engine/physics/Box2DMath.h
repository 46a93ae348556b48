#pragma once
#include <box2d/b2_math.h>

#include <numbers>

#include "engine/core/Math.h"

// Conversions between the engine's math types and Box2D's (world units are
// the same on both sides; angles are degrees here and radians there).
namespace engine::box2d {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
inline float ToDegrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

}  // namespace engine::box2d
