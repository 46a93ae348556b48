#pragma once
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"

namespace world_test {

using App::scripts::Gimmick::GimmickController;
using App::scripts::Gimmick::GimmickManager;
using App::scripts::Gimmick::GimmickStateData;
using App::scripts::Gimmick::GimmickUserData;

std::shared_ptr<const GimmickUserData> States(std::vector<GimmickStateData> states);

// A registry and gimmicks built the way the scene builds them: a display,
// a box collider on the "Gimmick" layer, an animation and the controller,
// and for erasable ones a sprite mask on a child.
class GimmickTest : public WorldTest {
 protected:
  GimmickTest();

  GimmickController& Gimmick(const std::string& name, engine::Vec2 at, std::shared_ptr<const GimmickUserData> data,
                             bool withMask = false);
  // A wall that blocks line of sight.
  void RayWall(engine::Vec2 at, engine::Vec2 size, const std::string& layer = "RayWall");

  static const engine::SpriteRenderer& DisplayOf(const GimmickController& g);
  static engine::Collider2D& ColliderOf(const GimmickController& g);
  static engine::SpriteMask& MaskOf(const GimmickController& g);

  GimmickManager& manager;
};

}  // namespace world_test
