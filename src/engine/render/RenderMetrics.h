#pragma once

namespace engine {

// The fixed sizes the whole picture is built from. The world is pixel art at
// 16 pixels per world unit, drawn into a 320x180 view that is scaled up; the
// screen UI is laid out on a 1920x1080 reference canvas (one view pixel spans
// six canvas units) and drawn at the window's native resolution.
inline constexpr int kViewWidth = 320;
inline constexpr int kViewHeight = 180;
inline constexpr float kPixelsPerUnit = 16.0f;
inline constexpr float kCanvasWidth = 1920.0f;
inline constexpr float kCanvasHeight = 1080.0f;

}  // namespace engine
