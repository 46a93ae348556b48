#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

// A copy of the composed frame, ARGB8888 pixels row by row from the top.
struct CapturedFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads the renderer's output (its default target) as drawn so far.
std::optional<CapturedFrame> ReadFrame(SDL_Renderer* renderer);
// Writes the frame as an opaque PNG, making missing parent folders.
bool SavePng(const CapturedFrame& frame, const std::string& path);

}  // namespace engine
