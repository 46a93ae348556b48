#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Capture.h"
#include "engine/render/FrameLayout.h"
#include "engine/render/RectTransform.h"

namespace ui_test {

// Palette colours as captures read them (ARGB).
inline constexpr std::uint32_t kInk = 0xFF1B1A26u;
inline constexpr std::uint32_t kCyan = 0xFF3EF0FFu;
inline constexpr std::uint32_t kPaperWhite = 0xFFF4F0E4u;
inline constexpr std::uint32_t kSand = 0xFFD9B27Cu;

// The named object's rectangle in window pixels (x, y = top-left corner).
inline engine::Rect WindowRectOf(engine::Scene& scene, const engine::FrameLayout& layout, const std::string& name) {
  const engine::GameObject* object = scene.FindObject(name);
  if (object == nullptr) return {};
  return layout.CanvasRectToWindow(engine::RectTransform::FrameOf(*object).rect);
}

// The pixel covering a window point (a rectangle's edge reads its first row or column).
inline std::uint32_t PixelAt(const engine::CapturedFrame& frame, engine::Vec2 point) {
  const int x = static_cast<int>(std::floor(point.x));
  const int y = static_cast<int>(std::floor(point.y));
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return 0;
  return frame.At(x, y);
}

// How many pixels of exactly `colour` lie inside a window rectangle.
inline int CountColour(const engine::CapturedFrame& frame, const engine::Rect& rect, std::uint32_t colour) {
  int count = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
      if (PixelAt(frame, {static_cast<float>(x), static_cast<float>(y)}) == colour) ++count;
    }
  }
  return count;
}

}  // namespace ui_test
