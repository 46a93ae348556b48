/*
 * Converts points between world, viewport, canvas and window coordinates around the camera's
 * position, and registers enabled cameras so main can find the first. The longer conversions are
 * chained from the shorter ones, and each has an inverse that must change along with it.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Registry.h"

namespace engine {

Camera* Camera::main() {
  const auto& cameras = Registry<Camera>::Enabled();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { Registry<Camera>::Add(this); }
void Camera::OnDisable() { Registry<Camera>::Remove(this); }

Vec2 Camera::position() const { return transform().position().xy(); }

Vec2 Camera::WorldToViewport(Vec2 world) const {
  const Vec2 offset = world - position();
  // The camera's position maps to 0.5: with the camera at x 10 and a view 20 wide, world x 15
  // gives 5 / 20 + 0.5 = 0.75.
  return {offset.x / kViewSize.x + 0.5f, offset.y / kViewSize.y + 0.5f};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  return position() + Vec2{(viewport.x - 0.5f) * kViewSize.x, (viewport.y - 0.5f) * kViewSize.y};
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  const Vec2 v = WorldToViewport(world);
  return {v.x * kCanvasWidth, v.y * kCanvasHeight};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  return ViewportToWorld({canvas.x / kCanvasWidth, canvas.y / kCanvasHeight});
}

Vec2 Camera::WorldToWindow(Vec2 world, const FrameLayout& layout) const {
  return layout.CanvasToWindow(WorldToCanvas(world));
}

Vec2 Camera::WindowToWorld(Vec2 window, const FrameLayout& layout) const {
  return CanvasToWorld(layout.WindowToCanvas(window));
}

Camera::PixelOrigin Camera::PixelOriginAt(Vec2 position) {
  const int x = static_cast<int>(std::lround(position.x * kPixelsPerUnit));
  const int y = static_cast<int>(std::lround(position.y * kPixelsPerUnit));
  // World y points up, so the top edge is added: a camera at (1, 1) is at pixel (16, 16), giving
  // left 16 - 160 = -144 and top 16 + 90 = 106.
  return {x - kViewWidth / 2, y + kViewHeight / 2};
}

Camera::PixelOrigin Camera::pixelOrigin() const { return PixelOriginAt(position()); }

}  // namespace engine
