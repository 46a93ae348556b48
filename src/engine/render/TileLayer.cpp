/*
 * Stores a grid of atlas frames row by row and emits draw items for the part in view. Resize must
 * come before SetTile, since it sets the bounds and empties the cells. Collect converts the layer
 * to whole pixels, narrows the grid to the visible columns and rows, and adds one item per
 * drawable cell.
 */
#include "engine/render/TileLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"

namespace engine {

void TileLayer::Resize(int columns, int rows) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  cells_.assign(static_cast<std::size_t>(columns_) * rows_, kNoFrame);
}

void TileLayer::SetTile(int column, int row, FrameId frame) {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
  cells_[static_cast<std::size_t>(row) * columns_ + column] = frame;
}

FrameId TileLayer::tile(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return kNoFrame;
  return cells_[static_cast<std::size_t>(row) * columns_ + column];
}

void TileLayer::Collect(const WorldView& view, DrawList& out) const {
  if (atlas_ == nullptr || cells_.empty()) return;
  SDL_Texture* texture = atlas_->texture();
  // Rounding the cell size once and multiplying it per column keeps neighbouring tiles flush.
  const int cell = static_cast<int>(std::lround(cellSize_ * kPixelsPerUnit));
  if (texture == nullptr || cell <= 0) return;
  const Vec2 origin = transform().position().xy();
  const int originX = static_cast<int>(std::lround(origin.x * kPixelsPerUnit));
  const int originY = static_cast<int>(std::lround(origin.y * kPixelsPerUnit));

  // The columns and rows that touch the view.
  const auto cellAt = [cell](int offset) { return offset >= 0 ? offset / cell : -((cell - 1 - offset) / cell); };
  // cellAt rounds down for negative offsets too: with cell 32, -1 gives -1 and -33 gives -2, where
  // plain division would give 0 and -1. For a layer wholly out of view the first index exceeds the
  // last, so nothing is drawn.
  const int firstColumn = std::max(0, cellAt(view.origin.left - originX));
  const int lastColumn = std::min(columns_ - 1, cellAt(view.origin.left + kViewWidth - 1 - originX));
  const int firstRow = std::max(0, cellAt(view.origin.top - kViewHeight - originY));
  const int lastRow = std::min(rows_ - 1, cellAt(view.origin.top - 1 - originY));

  DrawItem item;
  item.key = KeyFor(view);
  item.texture = texture;
  Tint(item);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const FrameId frame = cells_[static_cast<std::size_t>(row) * columns_ + column];
      // SetTile stores any id unchecked, so ids the atlas does not have are skipped here.
      if (frame < 0 || static_cast<std::size_t>(frame) >= atlas_->frameCount()) continue;
      item.source = atlas_->frame(frame).rect;
      item.dest = view.ToView(originX + column * cell, originY + row * cell, cell, cell);
      // Distinct for each cell: row 2, column 3 of 10 columns gives 23.
      item.key.part = row * columns_ + column;
      out.Add(item);
    }
  }
}

}  // namespace engine
