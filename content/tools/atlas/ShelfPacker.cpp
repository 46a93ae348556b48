/*
 * Computes where rectangles go in an atlas without touching pixels. PackShelves fixes the width
 * first, then fills shelves from the tallest size down and lets the height follow; PackGrid
 * derives each position from the index alone. For an empty list both return a zero-sized packing.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tinkerlight::atlas {
namespace {

int NextPowerOfTwo(int value) {
  int power = 1;
  while (power < value) power *= 2;
  return power;
}

// Takes the root of the padded area, but at least the widest size with padding on both sides, so
// every size fits on a shelf. Four 30x30 sizes with padding 2 cover 4 * 32 * 32 = 4096, which
// gives width 64.
int ChooseWidth(const std::vector<Size>& sizes, int padding) {
  long long area = 0;
  int widest = 0;
  for (const Size& size : sizes) {
    area += static_cast<long long>(size.width + padding) * (size.height + padding);
    widest = std::max(widest, size.width + 2 * padding);
  }
  int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area))));
  return NextPowerOfTwo(std::max(widest, side));
}

}  // namespace

Packing PackShelves(const std::vector<Size>& sizes, int padding) {
  Packing packing;
  packing.placements.resize(sizes.size());
  if (sizes.empty()) return packing;
  packing.width = ChooseWidth(sizes, padding);

  // Indices are sorted instead of sizes so that each placement can be written back to its input
  // position. The stable sort keeps equal sizes in input order.
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
    return sizes[a].width > sizes[b].width;
  });

  int x = padding;
  int y = padding;
  int shelfHeight = 0;
  for (std::size_t index : order) {
    const Size& size = sizes[index];
    if (x + size.width + padding > packing.width) {
      y += shelfHeight + padding;
      x = padding;
      shelfHeight = 0;
    }
    packing.placements[index] = {x, y};
    x += size.width + padding;
    shelfHeight = std::max(shelfHeight, size.height);
  }
  packing.height = y + shelfHeight + padding;
  return packing;
}

Packing PackGrid(const std::vector<Size>& sizes, int columns) {
  Packing packing;
  packing.placements.resize(sizes.size());
  if (sizes.empty() || columns <= 0) return packing;
  const Size cell = sizes.front();
  // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows =
      static_cast<int>((sizes.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
  packing.width = cell.width * columns;
  packing.height = cell.height * rows;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int index = static_cast<int>(i);
    packing.placements[i] = {(index % columns) * cell.width, (index / columns) * cell.height};
  }
  return packing;
}

}  // namespace tinkerlight::atlas
