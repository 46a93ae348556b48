#pragma once
#include <string_view>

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
// The player's body: a circle around the middle of the tile it stands on.
inline constexpr float kPlayerRadius = 0.375f;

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
