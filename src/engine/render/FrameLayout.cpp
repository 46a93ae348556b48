/*
 * Computes where the 16:9 picture goes in an output of a given size and converts points between
 * window pixels and canvas units. ForOutput fixes the viewport and both scales, and the
 * conversions read only those, so a resized window needs a new layout. Each conversion flips y
 * about the canvas height.
 */
#include "engine/render/FrameLayout.h"

#include <cmath>

#include "engine/render/RenderMetrics.h"

namespace engine {
namespace {

// The largest 16:9 rectangle inside the window, for windows below 320x180.
IntRect FractionalFit(int width, int height) {
  // Compares the aspect ratios by cross-multiplying, without rounding. At 300x200 the width is the
  // limit: the height becomes 169 and the top edge 15.
  if (static_cast<long>(width) * kViewHeight <= static_cast<long>(height) * kViewWidth) {
    const int h = static_cast<int>(std::lround(width * static_cast<double>(kViewHeight) / kViewWidth));
    return {0, (height - h) / 2, width, h};
  }
  const int w = static_cast<int>(std::lround(height * static_cast<double>(kViewWidth) / kViewHeight));
  return {(width - w) / 2, 0, w, height};
}

}  // namespace

FrameLayout FrameLayout::ForOutput(int width, int height) {
  FrameLayout layout;
  // At least one pixel each way keeps the viewport width, and so uiScale_, above zero for the
  // division in WindowToCanvas.
  layout.outputWidth_ = std::max(width, 1);
  layout.outputHeight_ = std::max(height, 1);
  // The tighter axis decides: 1366x768 gives 4 on both, hence a 1280x720 picture at (43, 24).
  const int multiple = std::min(layout.outputWidth_ / kViewWidth, layout.outputHeight_ / kViewHeight);
  if (multiple >= 1) {
    const int w = kViewWidth * multiple;
    const int h = kViewHeight * multiple;
    layout.viewport_ = {(layout.outputWidth_ - w) / 2, (layout.outputHeight_ - h) / 2, w, h};
  } else {
    layout.viewport_ = FractionalFit(layout.outputWidth_, layout.outputHeight_);
  }
  layout.pixelScale_ = static_cast<float>(layout.viewport_.w) / kViewWidth;
  layout.uiScale_ = static_cast<float>(layout.viewport_.w) / kCanvasWidth;
  return layout;
}

bool FrameLayout::hasBars() const {
  // The sizes are checked too because centring rounds down: a 321 pixel wide output has x = 0 yet
  // one spare column on the right.
  return viewport_.x > 0 || viewport_.y > 0 || viewport_.w < outputWidth_ || viewport_.h < outputHeight_;
}

Vec2 FrameLayout::WindowToCanvas(Vec2 window) const {
  return {(window.x - static_cast<float>(viewport_.x)) / uiScale_,
          kCanvasHeight - (window.y - static_cast<float>(viewport_.y)) / uiScale_};
}

Vec2 FrameLayout::CanvasToWindow(Vec2 canvas) const {
  return {static_cast<float>(viewport_.x) + canvas.x * uiScale_,
          static_cast<float>(viewport_.y) + (kCanvasHeight - canvas.y) * uiScale_};
}

Rect FrameLayout::CanvasRectToWindow(const Rect& canvas) const {
  // The canvas rectangle's upper edge, y + h, becomes the window rectangle's top.
  const Vec2 topLeft = CanvasToWindow({canvas.x, canvas.y + canvas.h});
  return {topLeft.x, topLeft.y, canvas.w * uiScale_, canvas.h * uiScale_};
}

bool FrameLayout::ViewportContains(Vec2 window) const {
  // The right and bottom edges are exclusive, so a point exactly on them is outside.
  return window.x >= static_cast<float>(viewport_.x) && window.x < static_cast<float>(viewport_.right()) &&
         window.y >= static_cast<float>(viewport_.y) && window.y < static_cast<float>(viewport_.bottom());
}

}  // namespace engine
