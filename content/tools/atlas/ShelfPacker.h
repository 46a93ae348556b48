#pragma once
#include <vector>

namespace tinkerlight::atlas {

struct Size {
  int width = 0;
  int height = 0;
};

struct Placement {
  int x = 0;
  int y = 0;
};

struct Packing {
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;  // same order as the sizes that were packed
};

// Shelf packing: tallest first, left to right, a new shelf when the row is full.
// `padding` transparent pixels separate neighbours so filtering never bleeds.
// The width is the smallest power of two that keeps the atlas roughly square.
Packing PackShelves(const std::vector<Size>& sizes, int padding);

// Equal cells in authored order, `columns` per row, no padding: the layout a
// tile-map editor expects of a tileset image. All sizes must be equal.
Packing PackGrid(const std::vector<Size>& sizes, int columns);

}  // namespace tinkerlight::atlas
