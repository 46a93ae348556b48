#pragma once
#include "game/scene/AtlasSource.h"
#include "game/scene/GameWorld.h"

namespace engine {
class Scene;
}

namespace App::scripts::Player {
class PlayerBehaviour;
}

namespace App::scripts::System {

// The pieces of the game scene, each from its part of the world.
void BuildTiles(engine::Scene& scene, const Map::TileMap& map, const AtlasSource& atlases);
void BuildWalls(engine::Scene& scene, const Map::TileMap& map);
void BuildGimmicks(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases);
void BuildDecorations(engine::Scene& scene, const Map::TileMap& map, const AtlasSource& atlases);
void BuildEventZones(engine::Scene& scene, const Map::TileMap& map);
void BuildPoints(engine::Scene& scene, const Map::TileMap& map);
// The story events with their actors (BUGY, VUVA and the player).
void BuildEvents(engine::Scene& scene, const GameWorld& world, Player::PlayerBehaviour& player);
// The player, and its reflection when the map has a mirror line.
Player::PlayerBehaviour& BuildPlayer(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases);

}  // namespace App::scripts::System
