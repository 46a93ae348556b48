#pragma once
#include "engine/core/Math.h"
#include "engine/render/IntRect.h"

namespace engine {

// Where the composed 16:9 picture sits in a window of a given size. The
// 320x180 world view is scaled by the largest whole multiple that fits (so
// every view pixel becomes an even block of window pixels), centred, with
// black bars around it; only a window smaller than the view itself gets a
// fractional scale. The UI canvas covers exactly the same rectangle, so the
// world and the UI always line up.
//
// Canvas coordinates are in reference units of the 1920x1080 canvas with the
// origin at its lower-left corner and y up, like world and viewport
// coordinates; window coordinates are pixels with the origin top-left, y down.
class FrameLayout {
 public:
  static FrameLayout ForOutput(int width, int height);

  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  // The picture's rectangle in window pixels.
  const IntRect& viewport() const { return viewport_; }
  // Window pixels per view pixel: a whole number unless the window is tiny.
  float pixelScale() const { return pixelScale_; }
  // Window pixels per canvas unit (the UI scale factor).
  float uiScale() const { return uiScale_; }
  bool hasBars() const;

  Vec2 WindowToCanvas(Vec2 window) const;
  Vec2 CanvasToWindow(Vec2 canvas) const;
  // A canvas rectangle (x, y = lower-left corner) as a window rectangle
  // (x, y = top-left corner).
  Rect CanvasRectToWindow(const Rect& canvas) const;
  bool ViewportContains(Vec2 window) const;

 private:
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  IntRect viewport_;
  float pixelScale_ = 1.0f;
  float uiScale_ = 1.0f;
};

}  // namespace engine
