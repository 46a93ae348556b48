#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "game/scene/AtlasSource.h"
#include "game/scene/GameWorld.h"

namespace engine {
class Scene;
}

namespace App::scripts::System {

class GameWorldSource;

inline constexpr std::string_view kGameScene = "Game";
// Parents of the world's objects; scripts find a place by its name among their children.
inline constexpr std::string_view kGimmicksObject = "Gimmicks";
inline constexpr std::string_view kEventsObject = "Events";
inline constexpr std::string_view kPointsObject = "Points";
// People's bodies are boxes as wide as people are drawn (12 pixels), at their feet; a person's
// position is the middle of the tile they stand on, half a unit above the feet. The player's body
// rises 12 pixels from the feet, leaving 2 pixels to spare on either side of a one-tile gap.
inline constexpr engine::Vec2 kPlayerBodySize{0.75f, 0.75f};
inline constexpr engine::Vec2 kPlayerBodyOffset{0.0f, -0.125f};
// A villager's body is a tile deep, from 2 pixels below the feet: the player stopped in front of or
// behind a villager has their feet 14 pixels from the villager's, near enough to reach what stands a
// tile beyond (the castle steps behind the guard).
inline constexpr engine::Vec2 kVillagerBodySize{0.75f, 1.0f};
inline constexpr engine::Vec2 kVillagerBodyOffset{0.0f, -0.125f};

// Builds the game scene from a checked world: the tile layers, walls, sight
// walls, gimmicks with their state lists, event zones and named points of
// the map; the player with its reflection; the camera inside the map's
// limits; the scene-wide managers with the game's play loop (GameModeManager),
// the windows, the sound, fades and effects, and the analytics manager.
// Needs a running PhysicsWorld; sets its layer matrix, and the renderer's
// sorting layers when a renderer runs.
void BuildGameScene(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases);

// The same from the program's assets; a world that cannot be read is
// logged with the reason and leaves the scene empty.
void BuildGameScene(engine::Scene& scene, GameWorldSource& source);

}  // namespace App::scripts::System
