#pragma once
#include "engine/render/Camera.h"
#include "engine/render/IntRect.h"
#include "engine/render/RenderMetrics.h"
#include "engine/render/SortingLayers.h"

namespace engine {

// What world drawables need to place themselves in this frame's view.
struct WorldView {
  Camera::PixelOrigin origin;
  const SortingLayers* layers = nullptr;

  static constexpr IntRect kBounds{0, 0, kViewWidth, kViewHeight};

  // A rectangle of world pixels (left, bottom, y up) as view pixels (y down).
  constexpr IntRect ToView(int left, int bottom, int width, int height) const {
    return {left - origin.left, origin.top - bottom - height, width, height};
  }
};

}  // namespace engine
