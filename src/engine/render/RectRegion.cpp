/*
 * Builds mask regions as lists of rectangles that do not overlap. SubtractRect does the cutting
 * and SubtractAll applies it to a whole list. InsideMasks adds each mask's part not yet covered,
 * while OutsideMasks starts from the bounds and carves every mask away.
 */
#include "engine/render/RectRegion.h"

namespace engine {
namespace {

void SubtractAll(std::vector<IntRect>& region, const IntRect& hole) {
  std::vector<IntRect> kept;
  for (const IntRect& piece : region) SubtractRect(piece, hole, kept);
  region = std::move(kept);
}

}  // namespace

void SubtractRect(const IntRect& rect, const IntRect& hole, std::vector<IntRect>& out) {
  const IntRect cut = IntRect::Intersect(rect, hole);
  if (rect.empty()) return;
  // Without an overlap the cut's coordinates mean nothing for the bands below, so the rectangle is
  // kept whole.
  if (cut.empty()) {
    out.push_back(rect);
    return;
  }
  // Full-width bands above and below the cut, then the two sides beside it.
  const IntRect pieces[] = {
      {rect.x, rect.y, rect.w, cut.y - rect.y},
      {rect.x, cut.bottom(), rect.w, rect.bottom() - cut.bottom()},
      {rect.x, cut.y, cut.x - rect.x, cut.h},
      {cut.right(), cut.y, rect.right() - cut.right(), cut.h},
  };
  // Bands of no thickness drop out where the hole reaches an edge. A 10x10 rectangle with a 4x5
  // hole at (2, 3) leaves areas 30, 20, 10 and 20, which is 100 less the hole's 20.
  for (const IntRect& piece : pieces) {
    if (!piece.empty()) out.push_back(piece);
  }
}

std::vector<IntRect> InsideMasks(const IntRect& bounds, std::span<const IntRect> masks) {
  std::vector<IntRect> region;
  for (const IntRect& mask : masks) {
    std::vector<IntRect> fresh;
    const IntRect piece = IntRect::Intersect(bounds, mask);
    if (piece.empty()) continue;
    fresh.push_back(piece);
    // Only what earlier masks did not cover yet, so nothing is drawn twice.
    for (const IntRect& covered : region) SubtractAll(fresh, covered);
    region.insert(region.end(), fresh.begin(), fresh.end());
  }
  return region;
}

std::vector<IntRect> OutsideMasks(const IntRect& bounds, std::span<const IntRect> masks) {
  std::vector<IntRect> region;
  if (!bounds.empty()) region.push_back(bounds);
  // With no masks the bounds come back whole, whereas InsideMasks then returns nothing.
  for (const IntRect& mask : masks) SubtractAll(region, mask);
  return region;
}

}  // namespace engine
