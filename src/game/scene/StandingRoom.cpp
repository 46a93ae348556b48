#include "game/scene/StandingRoom.h"

#include <cmath>
#include <string_view>

#include "engine/physics/PhysicsWorld.h"
#include "game/scene/GameScene.h"
#include "game/scene/WorldLayers.h"

namespace App::scripts::System {
namespace {

// Box2D lets touching bodies sink into each other by its skin, about a
// hundredth of a unit: a player who stopped against a wall or a villager
// still stands free there.
constexpr float kContactSlack = 0.05f;

bool InsideMap(const engine::Rect& bounds, engine::Vec2 spot) {
  return spot.x - kPlayerRadius >= bounds.x && spot.x + kPlayerRadius <= bounds.x + bounds.w &&
         spot.y - kPlayerRadius >= bounds.y && spot.y + kPlayerRadius <= bounds.y + bounds.h;
}

bool ClearOfBodies(engine::Vec2 spot) {
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
  const float diagonal = 1.0f / std::sqrt(2.0f);
  const engine::Vec2 directions[] = {{1.0f, 0.0f},          {-1.0f, 0.0f},         {0.0f, 1.0f},
                                     {0.0f, -1.0f},         {diagonal, diagonal},  {-diagonal, diagonal},
                                     {diagonal, -diagonal}, {-diagonal, -diagonal}};
  for (std::string_view layer : {kWallLayer, kGimmickLayer}) {
    for (const engine::Vec2 direction : directions) {
      if (physics.Raycast(spot, direction, kPlayerRadius - kContactSlack, layer)) return false;
    }
  }
  return true;
}

}  // namespace

bool IsStandingRoom(const engine::Rect& mapBounds, engine::Vec2 spot) {
  return InsideMap(mapBounds, spot) && ClearOfBodies(spot);
}

}  // namespace App::scripts::System
