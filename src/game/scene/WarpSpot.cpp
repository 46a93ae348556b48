/*
 * Finds a standing place beside a gimmick by testing one point per side of its collider with short
 * ray casts and taking the first that is clear; other places give their own position untested.
 */
#include "game/scene/WarpSpot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scene/GameScene.h"
#include "game/scene/WorldLayers.h"
#include "game/world/GimmickController.h"

namespace App::scripts::System {
namespace {

// Room left between the player's body and the gimmick.
constexpr float kGap = 0.1f;

// No wall or gimmick reaches into the player's body standing at `spot`.
bool IsFree(engine::Vec2 spot) {
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
  constexpr engine::Vec2 kDirections[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
  for (std::string_view layer : {kWallLayer, kGimmickLayer}) {
    for (engine::Vec2 direction : kDirections) {
      // Each ray is as long as the player's radius, so a hit means the body would touch something
      // on that side.
      if (physics.Raycast(spot, direction, kPlayerRadius, layer)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<engine::Vec2> WarpSpot(const engine::GameObject& place) {
  const engine::Vec2 position = place.transform().position().xy();
  if (place.GetComponent<Gimmick::GimmickController>() == nullptr) return position;
  const auto* box = place.GetComponent<engine::BoxCollider2D>();
  // Without a box the half size is zero and the candidates surround the position itself.
  const engine::Vec2 centre = box != nullptr ? position + box->offset() : position;
  const engine::Vec2 half = box != nullptr ? box->size() / 2.0f : engine::Vec2{};
  const float reach = kPlayerRadius + kGap;
  // With a radius of 0.3 the reach is 0.4, so a box 2 by 1 centred on (4, -3) gives (4, -3.9)
  // first.
  const engine::Vec2 candidates[] = {{centre.x, centre.y - half.y - reach},
                                     {centre.x - half.x - reach, centre.y},
                                     {centre.x + half.x + reach, centre.y},
                                     {centre.x, centre.y + half.y + reach}};
  const auto free = std::find_if(std::begin(candidates), std::end(candidates), IsFree);
  if (free == std::end(candidates)) return std::nullopt;
  return *free;
}

}  // namespace App::scripts::System
