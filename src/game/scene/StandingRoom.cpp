#include "game/scene/StandingRoom.h"

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scene/GameScene.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {
namespace {

// The player's body, a box on the feet, wholly inside the map's bounds.
bool InsideMap(const engine::Rect& bounds, engine::Vec2 spot) {
  const engine::Vec2 centre{spot.x + kPlayerBodyOffset.x, spot.y + kPlayerBodyOffset.y};
  const engine::Vec2 half{kPlayerBodySize.x / 2.0f, kPlayerBodySize.y / 2.0f};
  return centre.x - half.x >= bounds.x && centre.x + half.x <= bounds.x + bounds.w && centre.y - half.y >= bounds.y &&
         centre.y + half.y <= bounds.y + bounds.h;
}

// No wall or object's body overlaps the player's body moved there. A player
// who stopped against a wall rests a skin's width from it, so that spot is free.
bool ClearOfBodies(engine::Vec2 spot) {
  const Player::PlayerManager* players = Player::PlayerManager::I();
  const Player::PlayerBehaviour* player = players != nullptr ? players->Player() : nullptr;
  if (player == nullptr || player->Collider() == nullptr) return false;
  const engine::Vec3 at = player->Position();
  return !engine::PhysicsWorld::Current().Blocked(*player->Collider(), {spot.x - at.x, spot.y - at.y});
}

}  // namespace

bool IsStandingRoom(const engine::Rect& mapBounds, engine::Vec2 spot) {
  return InsideMap(mapBounds, spot) && ClearOfBodies(spot);
}

}  // namespace App::scripts::System
