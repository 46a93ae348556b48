#pragma once
#include <string_view>

namespace engine {
class PhysicsWorld;
}

namespace App::scripts::System {

// The physics layers of the world's objects.
inline constexpr std::string_view kPlayerLayer = "Player";
inline constexpr std::string_view kWallLayer = "Wall";
inline constexpr std::string_view kRayWallLayer = "RayWall";
inline constexpr std::string_view kGimmickLayer = "Gimmick";
inline constexpr std::string_view kTriggerLayer = "Trigger";

// Walls and gimmicks block the player; event zones notice only the player;
// sight walls touch nothing and are found by ray casts alone.
void SetupWorldCollisions(engine::PhysicsWorld& physics);

}  // namespace App::scripts::System
