#pragma once
#include <span>
#include <vector>

#include "engine/render/IntRect.h"

namespace engine {

// Rectangle arithmetic for sprite masks: SDL clips to one rectangle at a
// time, so a region is a list of disjoint rectangles drawn through in turn.

// Appends the parts of `rect` outside `hole` (at most four rectangles).
void SubtractRect(const IntRect& rect, const IntRect& hole, std::vector<IntRect>& out);
// The parts of `bounds` covered by at least one mask.
std::vector<IntRect> InsideMasks(const IntRect& bounds, std::span<const IntRect> masks);
// The parts of `bounds` covered by no mask.
std::vector<IntRect> OutsideMasks(const IntRect& bounds, std::span<const IntRect> masks);

}  // namespace engine
