#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "TempDir.h"
#include "engine/core/CoreRuntime.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace render_test {

// Colours of the test atlas frames, as ARGB.
inline constexpr std::uint32_t kRed = 0xFFFF0000u;
inline constexpr std::uint32_t kGreen = 0xFF00FF00u;
inline constexpr std::uint32_t kBlue = 0xFF0000FFu;
inline constexpr std::uint32_t kYellow = 0xFFFFFF00u;
inline constexpr std::uint32_t kBlack = 0xFF000000u;

// Writes a 64x32 PNG and its JSON into `dir`: frames "red", "green", "blue"
// (16x16, pivot centre), "tall" (16x32 yellow, pivot bottom centre) and
// "split" (16x16, left half red, right half blue). Returns the JSON path.
std::string WriteTestAtlas(const std::string& dir, const std::string& name = "test");
void WriteFile(const std::string& path, const std::string& text);

// A headless window with a renderer and an object world, as the runtime
// would wire them (fonts from the system's Noto CJK).
class RenderWorld {
 public:
  RenderWorld();
  engine::Window& window() { return *window_; }
  engine::Renderer& renderer() { return *renderer_; }
  engine::Scene& scene() { return runtime_.scene(); }
  engine::CoreRuntime& runtime() { return runtime_; }

  // Draws a frame and reads it back.
  engine::CapturedFrame Draw();
  // The centre window pixel of a view pixel (the view is scaled 6x headless).
  static std::uint32_t ViewPixel(const engine::CapturedFrame& frame, int x, int y);

 private:
  engine::CoreRuntime runtime_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace render_test
