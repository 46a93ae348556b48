// People stand beside each other, not inside: walking into any villager from any side, the player stops
// with the two drawn bodies apart. Side by side their outlines meet (bodies as wide as they are drawn);
// in front or behind, their feet are 14 pixels apart, as the one in front covers only the other's lower half.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/GimmickController.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace tinkerlight::world_content {
namespace {

using engine::Key;
using engine::Vec2;

constexpr float kPixel = 1.0f / 16.0f;

struct Approach {
  const char* from;
  Vec2 start;  // where the player starts, from the villager's position
  Key key;
  Vec2 axis;       // along which the stand-off is measured
  float nearest;   // the stand-off at least (drawn bodies apart), in pixels
  float farthest;  // and at most (the bodies touch), in pixels
};

// Drawn 12 pixels wide, people side by side stand 12 pixels apart.
const Approach kApproaches[] = {
    {"the left", {-1.25f, 0.0f}, Key::Right, {1.0f, 0.0f}, 12.0f, 12.5f},
    {"the right", {1.25f, 0.0f}, Key::Left, {1.0f, 0.0f}, 12.0f, 12.5f},
    {"below", {0.0f, -1.5f}, Key::Up, {0.0f, 1.0f}, 14.0f, 14.5f},
    {"above", {0.0f, 1.5f}, Key::Down, {0.0f, 1.0f}, 14.0f, 14.5f},
};

// The villagers are the gimmicks drawn from the player's sheets.
std::vector<std::string> Villagers(const App::scripts::System::GameWorld& world) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < world.map.gimmicks.size(); ++i) {
    if (world.gimmickAtlases[i] == world.playerAtlas) names.push_back(world.map.gimmicks[i].name);
  }
  return names;
}

TEST(PeopleBodiesTest, WalkingIntoAnyVillagerFromAnySideStopsThePlayerBesideThemNotInside) {
  AuthoredScene scene({Define::Flag::IsStart, Define::Flag::Rock00_DelRock});
  ASSERT_TRUE(scene.PlayUntilWalking());
  const std::vector<std::string> villagers = Villagers(scene.world());
  ASSERT_GE(villagers.size(), 10u);
  App::scripts::Player::PlayerBehaviour& player = *App::scripts::Player::PlayerManager::I()->Player();
  int walks = 0;
  for (const std::string& name : villagers) {
    const Vec2 villager = scene.Gimmick(name).Position().xy();
    for (const Approach& approach : kApproaches) {
      const Vec2 from = villager + approach.start;
      // Sides that a wall or a neighbour takes are left out.
      if (engine::PhysicsWorld::Current().Blocked(*player.Collider(), from - player.Position().xy())) continue;
      player.transform().setPosition(engine::Vec3(from, 0.0f));
      scene.Frames(1);
      scene.Hold(approach.key, 40);
      const Vec2 at = player.Position().xy();
      const Vec2 apart = at - villager;
      const float along = std::abs(apart.x * approach.axis.x + apart.y * approach.axis.y) / kPixel;
      const float across = std::abs(apart.x * approach.axis.y + apart.y * approach.axis.x);
      // A wall or another body on the way stopped the walk short of the villager.
      if (across > 1e-3f || along > approach.farthest + 2.0f) continue;
      ++walks;
      EXPECT_GE(along, approach.nearest - 0.1f) << name << " from " << approach.from << ": the player stands inside";
      EXPECT_LE(along, approach.farthest) << name << " from " << approach.from << ": the bodies do not meet";
    }
  }
  EXPECT_GE(walks, static_cast<int>(villagers.size()) * 2) << "most villagers can be walked into from two sides";
}

}  // namespace
}  // namespace tinkerlight::world_content
