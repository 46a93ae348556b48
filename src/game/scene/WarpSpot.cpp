#include "game/scene/WarpSpot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/scene/GameScene.h"
#include "game/world/GimmickController.h"

namespace App::scripts::System {
namespace {

// Room left between the player's body and the gimmick.
constexpr float kGap = 0.1f;

// No wall or gimmick reaches into the player's body standing at `spot`.
bool IsFree(const engine::Collider2D& body, engine::Vec2 spot) {
  const engine::Vec2 shift = spot - body.transform().position().xy();
  return !engine::PhysicsWorld::Current().Blocked(body, shift);
}

}  // namespace

std::optional<engine::Vec2> WarpSpot(const engine::GameObject& place, const engine::Collider2D& body) {
  const engine::Vec2 position = place.transform().position().xy();
  if (place.GetComponent<Gimmick::GimmickController>() == nullptr) return position;
  const auto* box = place.GetComponent<engine::BoxCollider2D>();
  const engine::Vec2 centre = box != nullptr ? position + box->offset() : position;
  const engine::Vec2 half = box != nullptr ? box->size() / 2.0f : engine::Vec2{};
  // The body beside the collider, lined up with its middle, with room left between them.
  const engine::Vec2 middle = centre - kPlayerBodyOffset;
  const engine::Vec2 reach = (half + kPlayerBodySize / 2.0f) + engine::Vec2{kGap, kGap};
  const engine::Vec2 candidates[] = {{middle.x, middle.y - reach.y},
                                     {middle.x - reach.x, middle.y},
                                     {middle.x + reach.x, middle.y},
                                     {middle.x, middle.y + reach.y}};
  const auto free = std::find_if(std::begin(candidates), std::end(candidates),
                                 [&body](engine::Vec2 spot) { return IsFree(body, spot); });
  if (free == std::end(candidates)) return std::nullopt;
  return *free;
}

}  // namespace App::scripts::System
