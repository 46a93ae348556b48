#pragma once
#include <algorithm>

namespace engine {

// A rectangle of whole pixels, top-left origin, y down (window and view pixels).
struct IntRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr int right() const { return x + w; }
  constexpr int bottom() const { return y + h; }
  constexpr bool operator==(const IntRect&) const = default;

  static constexpr IntRect Intersect(const IntRect& a, const IntRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.right(), b.right());
    const int bottom = std::min(a.bottom(), b.bottom());
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }
};

}  // namespace engine
