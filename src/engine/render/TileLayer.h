#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// A grid of tiles from one atlas, one world unit per cell by default. Cell
// (0, 0) is the lower-left one and its lower-left corner sits at the object's
// position; rows count upwards. Only the cells in view are drawn.
class TileLayer : public WorldDrawable {
 public:
  void setAtlas(std::shared_ptr<const Atlas> atlas) { atlas_ = std::move(atlas); }
  const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }
  // Clears the grid to empty cells.
  void Resize(int columns, int rows);
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // kNoFrame empties a cell; cells outside the grid are ignored.
  void SetTile(int column, int row, FrameId frame);
  FrameId tile(int column, int row) const;
  float cellSize() const { return cellSize_; }
  void setCellSize(float worldUnits) { cellSize_ = worldUnits; }

  void Collect(const WorldView& view, DrawList& out) const override;

 private:
  std::shared_ptr<const Atlas> atlas_;
  std::vector<FrameId> cells_;
  int columns_ = 0;
  int rows_ = 0;
  float cellSize_ = 1.0f;
};

}  // namespace engine
