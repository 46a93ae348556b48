/*
 * Fills in which pairs of the world's physics layers collide.
 */
#include "game/scene/WorldLayers.h"

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace App::scripts::System {

void SetupWorldCollisions(engine::PhysicsWorld& physics) {
  constexpr std::string_view kLayers[] = {
      engine::PhysicsLayers::kDefault, kPlayerLayer, kWallLayer, kRayWallLayer, kGimmickLayer, kTriggerLayer};
  for (std::string_view layer : kLayers) {
    physics.SetLayerCollision(kRayWallLayer, layer, false);
    // The comparison yields true for the player's layer alone, so triggers ignore the rest of the
    // list, themselves included.
    physics.SetLayerCollision(kTriggerLayer, layer, layer == kPlayerLayer);
  }
  physics.SetLayerCollision(kPlayerLayer, kWallLayer, true);
  physics.SetLayerCollision(kPlayerLayer, kGimmickLayer, true);
}

}  // namespace App::scripts::System
