// The world's edge is closed: nowhere can the player walk off the map or out of the camera's view.
// Gimmicks are left out (as if every one had stepped aside), so whatever place some state of an
// object opens is covered; only the walls close the world.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AuthoredScene.h"
#include "WalkableArea.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/scene/GameScene.h"
#include "game/system/flow/GameModeManager.h"
#include "game/world/CameraManager.h"
#include "game/world/GimmickController.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace tinkerlight::world_content {
namespace {

using App::scripts::System::CameraManager;
using App::scripts::System::kPlayerBodyOffset;
using App::scripts::System::kPlayerBodySize;
using Define::Flag;
using engine::Key;
using engine::Vec2;

// Far enough beyond the map for the player's body to stand clear of it.
constexpr float kMargin = 2.0f;
// The rows and columns along which the border is walked.
constexpr float kLane = 0.5f;

engine::Rect CameraBounds() {
  const CameraManager& camera = *CameraManager::I();
  return {camera.LimitUpLeft.x, camera.LimitDownRight.y, camera.LimitDownRight.x - camera.LimitUpLeft.x,
          camera.LimitUpLeft.y - camera.LimitDownRight.y};
}

bool Inside(const engine::Rect& rect, Vec2 spot, float inset = 0.0f) {
  return spot.x >= rect.x + inset && spot.x <= rect.x + rect.w - inset && spot.y >= rect.y + inset &&
         spot.y <= rect.y + rect.h - inset;
}

// Whether the player's body standing at `spot` lies on the map.
bool BodyInside(const engine::Rect& rect, Vec2 spot) {
  const Vec2 half = kPlayerBodySize / 2.0f;
  return Inside(rect, spot + kPlayerBodyOffset - half, -1e-3f) && Inside(rect, spot + kPlayerBodyOffset + half, -1e-3f);
}

// Spots along the edge, gathered into the openings they form (spots within a unit of each other).
std::vector<engine::Rect> Openings(const std::vector<Vec2>& spots) {
  std::vector<engine::Rect> openings;
  for (const Vec2 spot : spots) {
    const auto near = std::find_if(openings.begin(), openings.end(), [spot](const engine::Rect& opening) {
      return spot.x >= opening.x - 1.0f && spot.x <= opening.x + opening.w + 1.0f && spot.y >= opening.y - 1.0f &&
             spot.y <= opening.y + opening.h + 1.0f;
    });
    if (near == openings.end()) {
      openings.push_back({spot.x, spot.y, 0.0f, 0.0f});
      continue;
    }
    const float left = std::min(near->x, spot.x);
    const float bottom = std::min(near->y, spot.y);
    *near = {left, bottom, std::max(near->x + near->w, spot.x) - left, std::max(near->y + near->h, spot.y) - bottom};
  }
  return openings;
}

std::string Describe(const std::vector<engine::Rect>& openings) {
  std::string text;
  for (const engine::Rect& o : openings)
    text += fmt::format("\n  x {} to {}, y {} to {}", o.x, o.x + o.w, o.y, o.y + o.h);
  return text;
}

class MapBorderTest : public ::testing::Test {
 protected:
  // A continued game with every story event played, so that no event zone takes the player away.
  MapBorderTest() : scene_({Flag::IsStart, Flag::Event00, Flag::Event01, Flag::Event02, Flag::Event03}) {}

  const App::scripts::Map::TileMap& map() { return scene_.world().map; }

  // Past the fade and the walking tutorial, with the gimmicks stepped aside.
  void StartWalking() {
    using Mode = App::scripts::System::GameModeManager::State;
    for (int i = 0; i < 120 && scene_.Flow().CurrentState() != Mode::Walk; ++i) {
      if (scene_.Flow().CurrentState() == Mode::Tutorial) {
        scene_.Tap(Key::Return);
      } else {
        scene_.Frames(1);
      }
    }
    ASSERT_EQ(scene_.Flow().CurrentState(), Mode::Walk);
    for (const auto& gimmick : map().gimmicks) {
      auto* box = scene_.Gimmick(gimmick.name).gameObject().GetComponent<engine::BoxCollider2D>();
      if (box != nullptr) box->setEnabled(false);
    }
  }

  Vec2 PlayerAt() { return App::scripts::Player::PlayerManager::I()->Player()->Position().xy(); }

  // The player put on `from`, then `key` held until the player stops; every frame the player's body
  // must be on the map and its centre in the camera's limits and in view.
  testing::AssertionResult Push(Vec2 from, Key key) {
    App::scripts::Player::PlayerManager::I()->Player()->transform().setPosition(engine::Vec3(from, 0.0f));
    scene_.Frames(1);
    scene_.input().InjectKey(key, true);
    testing::AssertionResult result = testing::AssertionSuccess();
    Vec2 last = PlayerAt();
    for (int frame = 0; frame < 120; ++frame) {
      scene_.Frames(1);
      const Vec2 at = PlayerAt();
      const Vec2 view = CameraManager::I()->Position();
      const Vec2 half = CameraManager::I()->Offset;
      const bool inView = std::abs(at.x - view.x) <= half.x + 1e-3f && std::abs(at.y - view.y) <= half.y + 1e-3f;
      if (!BodyInside(map().Bounds(), at) || !Inside(CameraBounds(), at) || !inView) {
        result = testing::AssertionFailure() << fmt::format("from ({}, {}) holding {} the player reaches ({}, {})",
                                                            from.x, from.y, engine::KeyName(key), at.x, at.y);
        break;
      }
      if (frame >= 2 && std::abs(at.x - last.x) + std::abs(at.y - last.y) < 1e-4f) break;
      last = at;
    }
    scene_.input().InjectKey(key, false);
    scene_.Frames(1);
    return result;
  }

  AuthoredScene scene_;
};

TEST_F(MapBorderTest, NoWalkableSpotLeadsOffTheMap) {
  StartWalking();
  const engine::Rect bounds = CameraBounds();
  EXPECT_TRUE(Inside(map().Bounds(), {bounds.x, bounds.y}) &&
              Inside(map().Bounds(), {bounds.x + bounds.w, bounds.y + bounds.h}))
      << "the camera's limits lie on the map";
  WalkableArea outside(scene_.scene(), map(), Obstacles::WallsOnly, kMargin);
  outside.FillFromOutside(bounds);
  // Once through an opening, the fill runs through the whole world: the openings are where it crosses the edge.
  std::vector<Vec2> openings;
  bool inside = false;
  for (const Vec2 spot : outside.ReachedSpots()) {
    if (!Inside(bounds, spot)) continue;
    inside = true;
    if (!Inside(bounds, spot, WalkableArea::kStep)) openings.push_back(spot);
  }
  EXPECT_FALSE(inside) << "the player walks out of the camera's limits (x " << bounds.x << " to " << bounds.x + bounds.w
                       << ", y " << bounds.y << " to " << bounds.y + bounds.h << ") through"
                       << Describe(Openings(openings));
}

// Along every row and every column of the walkable world, from both ends of each stretch the player
// walks into whatever ends it, by the arrow keys and the game's own physics.
TEST_F(MapBorderTest, WalkingIntoTheBorderOfEveryAreaKeepsThePlayerOnTheMapAndInView) {
  StartWalking();
  WalkableArea walkable(scene_.scene(), map(), Obstacles::WallsOnly, 0.0f);
  // Every area: where the player starts and where events and endings put anyone.
  walkable.FillFrom(map().player.position);
  for (const auto& point : map().points) walkable.FillFrom(point.position);
  ASSERT_FALSE(walkable.ReachedSpots().empty());
  std::vector<std::string> escapes;
  // Each walk starts a unit short of the end (or mid-way on a short stretch), so that the keys carry
  // the player to the end and into whatever closes it.
  const auto walkToBothEnds = [&](Vec2 first, Vec2 last, Key towardsFirst, Key towardsLast) {
    const Vec2 along = last - first;
    const float length = std::abs(along.x) + std::abs(along.y);
    const float run = std::min(1.0f, length / 2.0f);
    const Vec2 unit = length > 0.0f ? along / length : Vec2{};
    for (const auto& [from, key] :
         {std::pair{first + unit * run, towardsFirst}, std::pair{last - unit * run, towardsLast}}) {
      if (auto result = Push(from, key); !result) escapes.push_back(result.message());
    }
  };
  const float width = static_cast<float>(map().columns);
  const float height = static_cast<float>(map().rows);
  for (float y = -kLane; y > -height; y -= kLane) {
    for (float x = 0.0f; x <= width; x += WalkableArea::kStep) {
      if (!walkable.Reaches({x, y})) continue;
      const float start = x;
      while (walkable.Reaches({x + WalkableArea::kStep, y})) x += WalkableArea::kStep;
      walkToBothEnds({start, y}, {x, y}, Key::Left, Key::Right);
    }
  }
  for (float x = kLane; x < width; x += kLane) {
    for (float y = 0.0f; y >= -height; y -= WalkableArea::kStep) {
      if (!walkable.Reaches({x, y})) continue;
      const float start = y;
      while (walkable.Reaches({x, y - WalkableArea::kStep})) y -= WalkableArea::kStep;
      walkToBothEnds({x, start}, {x, y}, Key::Up, Key::Down);
    }
  }
  const std::size_t count = escapes.size();
  escapes.resize(std::min<std::size_t>(count, 8));
  EXPECT_EQ(count, 0u) << "walks leave the map or the view, among them:\n  "
                       << fmt::format("{}", fmt::join(escapes, "\n  "));
}

}  // namespace
}  // namespace tinkerlight::world_content
