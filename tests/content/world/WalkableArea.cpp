/*
 * Answers where the player's body can get to by sampling positions on a regular grid instead of
 * simulating movement. Construction sizes the grid and marks the spots that colliders take, then
 * fills spread from a start point or from outside a rectangle over the free spots. The queries
 * only read what the fills reached, so a fill has to come first. Colliders are read once, during
 * construction, so a gimmick that changes state later needs a new object.
 */
#include "WalkableArea.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/scene/GameScene.h"
#include "game/scene/WorldLayers.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerManager.h"

namespace tinkerlight::world_content {
namespace {

using App::scripts::Gimmick::GimmickController;
using App::scripts::Gimmick::GimmickManager;
using App::scripts::System::kPlayerBodyOffset;
using App::scripts::System::kPlayerBodySize;

// The colliders the player's body meets: walls, and gimmicks while their state collides (when they count).
bool Blocks(const engine::BoxCollider2D& box, Obstacles obstacles) {
  // A collider that is not simulated blocks nothing, whatever its layer.
  const std::string& layer = box.gameObject().layer();
  if (!box.isSimulated()) return false;
  return layer == App::scripts::System::kWallLayer ||
         (obstacles == Obstacles::WallsAndGimmicks && layer == App::scripts::System::kGimmickLayer);
}

// Whether the player's body standing at `spot` overlaps an axis-aligned box given by its centre and half
// size; touching is not overlapping.
bool Overlaps(engine::Vec2 spot, engine::Vec2 boxCentre, engine::Vec2 half) {
  // The two boxes are tested as a point against one box grown by half the body. With a half width
  // of 0.5 and a body 0.5 wide, reach.x is 0.75, and a distance of exactly 0.75 is still free.
  const engine::Vec2 body = spot + kPlayerBodyOffset;
  const engine::Vec2 reach = half + kPlayerBodySize / 2.0f;
  return std::abs(body.x - boxCentre.x) < reach.x && std::abs(body.y - boxCentre.y) < reach.y;
}

}  // namespace

// Delegating first means the blocked spots are complete before the fill starts. A start that is
// blocked or off the grid leaves nothing reached.
WalkableArea::WalkableArea(const engine::Scene& scene, const App::scripts::Map::TileMap& map, engine::Vec2 start)
    : WalkableArea(scene, map, Obstacles::WallsAndGimmicks, 0.0f) {
  FillFrom(start);
}

// The origin is the top left corner, and rows count downwards while y falls. The extra one gives
// both edges a spot: 10 map columns without margin make 80 steps and 81 spots. The vectors take
// their size from members declared before them, so the declaration order matters.
WalkableArea::WalkableArea(const engine::Scene& scene, const App::scripts::Map::TileMap& map, Obstacles obstacles,
                           float margin)
    : Origin_{-margin, margin},
      Columns_(static_cast<int>(std::lround((static_cast<float>(map.columns) + 2.0f * margin) / kStep)) + 1),
      Rows_(static_cast<int>(std::lround((static_cast<float>(map.rows) + 2.0f * margin) / kStep)) + 1),
      Blocked_(static_cast<std::size_t>(Columns_) * static_cast<std::size_t>(Rows_), false),
      Reached_(Blocked_.size(), false) {
  Block(scene, obstacles);
}

// Fills add up, since nothing clears the reached spots between calls.
void WalkableArea::FillFrom(engine::Vec2 start) {
  if (const auto first = CellOf(start)) Fill(*first);
}

// Spots exactly on the border of the bounds do not count as outside. Only the starting spots are
// limited this way: a fill runs on into the bounds wherever a gap lets it through.
void WalkableArea::FillFromOutside(const engine::Rect& bounds) {
  for (int row = 0; row < Rows_; ++row) {
    for (int column = 0; column < Columns_; ++column) {
      const engine::Vec2 spot = SpotOf({column, row});
      const bool outside =
          spot.x < bounds.x || spot.x > bounds.x + bounds.w || spot.y < bounds.y || spot.y > bounds.y + bounds.h;
      // A reached spot belongs to an area already filled, so each connected area is flooded once.
      if (outside && !Reached_[IndexOf({column, row})]) Fill({column, row});
    }
  }
}

void WalkableArea::Block(const engine::Scene& scene, Obstacles obstacles) {
  for (const engine::BoxCollider2D* box : scene.FindObjectsOfType<engine::BoxCollider2D>()) {
    if (!Blocks(*box, obstacles)) continue;
    const engine::Vec2 centre = box->gameObject().transform().position().xy() + box->offset();
    const engine::Vec2 half = box->size() / 2.0f;
    // One generous reach serves both axes, as it only picks the candidate spots; Overlaps decides
    // exactly.
    const float bodyReach = std::max(kPlayerBodySize.x, kPlayerBodySize.y) / 2.0f + std::abs(kPlayerBodyOffset.y);
    const engine::Vec2 reach = half + engine::Vec2{bodyReach, bodyReach};
    // Rounding outwards and clamping keep the window on the grid. A box wholly beyond an edge
    // gives a low above its high, so the loops do not run. The top of the box gives the low row
    // because rows grow downwards.
    const Cell low{std::max(0, static_cast<int>(std::floor((centre.x - reach.x - Origin_.x) / kStep))),
                   std::max(0, static_cast<int>(std::floor((Origin_.y - centre.y - reach.y) / kStep)))};
    const Cell high{std::min(Columns_ - 1, static_cast<int>(std::ceil((centre.x + reach.x - Origin_.x) / kStep))),
                    std::min(Rows_ - 1, static_cast<int>(std::ceil((Origin_.y - centre.y + reach.y) / kStep)))};
    for (int row = low.row; row <= high.row; ++row) {
      for (int column = low.column; column <= high.column; ++column) {
        const Cell cell{column, row};
        if (Overlaps(SpotOf(cell), centre, half)) Blocked_[IndexOf(cell)] = true;
      }
    }
  }
}

// Breadth-first, in four directions only, so the fill cannot slip diagonally between two blocked
// spots.
void WalkableArea::Fill(Cell first) {
  if (Blocked_[IndexOf(first)]) return;
  std::deque<Cell> open{first};
  // Spots are marked when queued, not when taken out, so none is queued twice.
  Reached_[IndexOf(first)] = true;
  while (!open.empty()) {
    const Cell cell = open.front();
    open.pop_front();
    for (const Cell next : {Cell{cell.column + 1, cell.row}, Cell{cell.column - 1, cell.row},
                            Cell{cell.column, cell.row + 1}, Cell{cell.column, cell.row - 1}}) {
      // This check must precede IndexOf: with 81 columns, column -1 of row 2 would give 161, the
      // last spot of row 1.
      if (next.column < 0 || next.row < 0 || next.column >= Columns_ || next.row >= Rows_) continue;
      const std::size_t index = IndexOf(next);
      if (Reached_[index] || Blocked_[index]) continue;
      Reached_[index] = true;
      open.push_back(next);
    }
  }
}

// Rounds to the nearest spot: with no margin, (1.3, -0.5) gives column 10 and row 4. A point less
// than half a step beyond the edge still lands on the edge spot.
std::optional<WalkableArea::Cell> WalkableArea::CellOf(engine::Vec2 spot) const {
  const Cell cell{static_cast<int>(std::lround((spot.x - Origin_.x) / kStep)),
                  static_cast<int>(std::lround((Origin_.y - spot.y) / kStep))};
  if (cell.column < 0 || cell.row < 0 || cell.column >= Columns_ || cell.row >= Rows_) return std::nullopt;
  return cell;
}

bool WalkableArea::Reaches(engine::Vec2 spot) const {
  const auto cell = CellOf(spot);
  return cell && Reached_[IndexOf(*cell)];
}

std::vector<engine::Vec2> WalkableArea::ReachedSpots() const {
  std::vector<engine::Vec2> spots;
  for (int row = 0; row < Rows_; ++row) {
    for (int column = 0; column < Columns_; ++column) {
      if (Reached_[IndexOf({column, row})]) spots.push_back(SpotOf({column, row}));
    }
  }
  return spots;
}

// Returns the sampled point, which lies in the rectangle, though the grid spot that vouches for it
// may be up to half a step away on either axis. A width or height of zero still samples one line.
std::optional<engine::Vec2> WalkableArea::SpotIn(const engine::Rect& rect) const {
  for (float y = rect.y; y <= rect.y + rect.h; y += kStep) {
    for (float x = rect.x; x <= rect.x + rect.w; x += kStep) {
      if (Reaches({x, y})) return engine::Vec2{x, y};
    }
  }
  return std::nullopt;
}

// The square around the gimmick only bounds the search; the manager's own query decides, so
// another gimmick that it prefers at a point rules that point out for this facing.
std::optional<engine::Vec2> WalkableArea::SpotFinding(const GimmickController& gimmick, bool buggy) const {
  const float reach = App::scripts::Player::PlayerManager::Length;
  const engine::Vec2 centre = gimmick.Position().xy();
  const GimmickManager& gimmicks = *GimmickManager::I();
  for (float y = centre.y - reach; y <= centre.y + reach; y += kStep) {
    for (float x = centre.x - reach; x <= centre.x + reach; x += kStep) {
      if (!Reaches({x, y})) continue;
      const engine::Vec3 player{x, y, 0.0f};
      // The player may look any of the four ways there.
      for (const engine::Vec2 facing :
           {engine::Vec2{0, -1}, engine::Vec2{-1, 0}, engine::Vec2{0, 1}, engine::Vec2{1, 0}}) {
        const GimmickController* offered = buggy ? gimmicks.GetNearBugGimmick(player, reach, facing)
                                                 : gimmicks.GetNearIconGimmick(player, reach, facing);
        if (offered == &gimmick) return engine::Vec2{x, y};
      }
    }
  }
  return std::nullopt;
}

}  // namespace tinkerlight::world_content
