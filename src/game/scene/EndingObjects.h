#pragma once
#include "game/scene/AtlasSource.h"
#include "game/scene/GameWorld.h"

namespace engine {
class Scene;
}

namespace App::scripts::System {

// The endings' part of the game scene: the villagers they move (their walks
// from the animations, as movers), the stand-in for the player, the pool's
// walkers and the scenes themselves with the map's points. After the
// gimmicks, the points and the player.
void BuildEndingScenes(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases);

}  // namespace App::scripts::System
