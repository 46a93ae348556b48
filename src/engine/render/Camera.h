#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/RenderMetrics.h"

namespace engine {

// The orthographic world camera: it looks at its object's position (world
// units, y up) and sees exactly the 320x180-pixel view at 16 pixels per unit,
// i.e. 20 x 11.25 world units. The first enabled camera is the one drawn.
//
// Coordinates it converts between:
//   world     units, y up;
//   viewport  0..1 across the view, (0, 0) at its lower-left corner;
//   canvas    the UI's 1920x1080 reference units, lower-left origin, y up
//             (the view covers the canvas exactly);
//   view      pixels of the 320x180 view, top-left origin, y down.
class Camera : public Component {
 public:
  static constexpr Vec2 kViewSize{kViewWidth / kPixelsPerUnit, kViewHeight / kPixelsPerUnit};

  // Null when no camera is enabled.
  static Camera* main();

  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color color) { background_ = color; }

  Vec2 position() const;
  Vec2 viewSize() const { return kViewSize; }

  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  Vec2 WorldToWindow(Vec2 world, const FrameLayout& layout) const;
  Vec2 WindowToWorld(Vec2 window, const FrameLayout& layout) const;

  // The view's top-left corner in world pixels (y up), with the camera
  // snapped to whole pixels so that still sprites never shimmer.
  struct PixelOrigin {
    int left = 0;
    int top = 0;
  };
  PixelOrigin pixelOrigin() const;
  static PixelOrigin PixelOriginAt(Vec2 position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color background_ = Color::Black();
};

}  // namespace engine
