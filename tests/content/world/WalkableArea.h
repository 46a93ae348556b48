#pragma once
// Where the player can walk in the running game scene, found by a flood fill over a grid of spots
// 1/8 unit apart. A spot is free when the player's body standing there overlaps none of the
// scene's colliders in its way: the walls, and (unless left out) the gimmicks whose states collide now.
// The grid covers the map and, when asked, a margin around it, where nothing stands.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/world/map/TileMap.h"

namespace engine {
class Scene;
}
namespace App::scripts::Gimmick {
class GimmickController;
}

namespace tinkerlight::world_content {

// What stands in the player's way.
enum class Obstacles {
  WallsAndGimmicks,  // as the scene is now
  WallsOnly,         // as if every gimmick had stepped aside: every place some state could open
};

class WalkableArea {
 public:
  static constexpr float kStep = 0.125f;

  // Fills from `start` through the scene's colliders as they are now.
  WalkableArea(const engine::Scene& scene, const App::scripts::Map::TileMap& map, engine::Vec2 start);
  // Nothing filled yet; the grid reaches `margin` units beyond the map on every side.
  WalkableArea(const engine::Scene& scene, const App::scripts::Map::TileMap& map, Obstacles obstacles, float margin);

  void FillFrom(engine::Vec2 start);
  // Fills from every free spot outside `bounds`.
  void FillFromOutside(const engine::Rect& bounds);

  // Whether the grid spot nearest to `spot` is reached.
  bool Reaches(engine::Vec2 spot) const;
  // Every reached spot, row by row from the top.
  std::vector<engine::Vec2> ReachedSpots() const;
  // Some reached spot inside the rectangle, if any.
  std::optional<engine::Vec2> SpotIn(const engine::Rect& rect) const;
  // A reached spot from which the game's nearest-gimmick query (talkable or buggy, with the player's
  // reach) offers `gimmick`, if any.
  std::optional<engine::Vec2> SpotFinding(const App::scripts::Gimmick::GimmickController& gimmick, bool buggy) const;

 private:
  struct Cell {
    int column;
    int row;
  };
  std::optional<Cell> CellOf(engine::Vec2 spot) const;
  engine::Vec2 SpotOf(Cell cell) const {
    return {Origin_.x + static_cast<float>(cell.column) * kStep, Origin_.y - static_cast<float>(cell.row) * kStep};
  }
  std::size_t IndexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(Columns_) + cell.column;
  }
  // Marks the spots where the body would overlap a collider.
  void Block(const engine::Scene& scene, Obstacles obstacles);
  void Fill(Cell first);

  engine::Vec2 Origin_;
  int Columns_;
  int Rows_;
  std::vector<bool> Blocked_;
  std::vector<bool> Reached_;
};

}  // namespace tinkerlight::world_content
