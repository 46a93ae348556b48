/*
 * Builds what the rendering tests share: a small atlas with known colours on disk, and a headless
 * window with its renderer. The atlas is painted into an SDL surface and saved as a PNG beside a
 * JSON file describing its frames. RenderWorld creates the window before the renderer that draws
 * into it, and its Draw renders and reads back in one go, so tests can compare pixels with the
 * colour constants.
 */
#include "RenderTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

namespace render_test {
namespace {

// SDL_FillRect stores the value as it is, without blending or conversion, so the colours are right
// only on an ARGB8888 surface.
void Fill(SDL_Surface* surface, int x, int y, int w, int h, std::uint32_t argb) {
  const SDL_Rect rect{x, y, w, h};
  SDL_FillRect(surface, &rect, argb);
}

}  // namespace

void WriteFile(const std::string& path, const std::string& text) {
  // Binary mode keeps line endings as given, and an existing file is replaced.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string WriteTestAtlas(const std::string& dir, const std::string& name) {
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  Fill(image, 0, 0, 64, 32, 0x00000000u);
  Fill(image, 0, 0, 16, 16, kRed);
  Fill(image, 16, 0, 16, 16, kGreen);
  Fill(image, 32, 0, 16, 16, kBlue);
  Fill(image, 48, 0, 16, 32, kYellow);
  // The two halves of "split" differ in colour, so a horizontal flip can be seen in the pixels.
  Fill(image, 0, 16, 8, 16, kRed);
  Fill(image, 8, 16, 8, 16, kBlue);
  const std::string png = dir + "/" + name + ".png";
  IMG_SavePNG(image, png.c_str());
  SDL_FreeSurface(image);
  std::string json = dir + "/" + name + ".json";
  // The image is named without its folder because both files lie side by side. The frames without
  // a pivot rely on the default at the centre.
  WriteFile(json, R"({ "image": ")" + name + R"(.png", "pixelsPerUnit": 16, "frames": {
    "red":   { "x": 0,  "y": 0, "w": 16, "h": 16 },
    "green": { "x": 16, "y": 0, "w": 16, "h": 16 },
    "blue":  { "x": 32, "y": 0, "w": 16, "h": 16, "pivotX": 0.5, "pivotY": 0.5 },
    "tall":  { "x": 48, "y": 0, "w": 16, "h": 32, "pivotX": 0.5, "pivotY": 0 },
    "split": { "x": 0,  "y": 16, "w": 16, "h": 16 } } })");
  return json;
}

RenderWorld::RenderWorld() {
  engine::WindowOptions options;
  options.headless = true;
  std::string error;
  window_ = engine::Window::Create(options, &error);
  // ASSERT_ macros return from the function and so cannot be used in a constructor.
  EXPECT_NE(window_, nullptr) << error;
  renderer_ = std::make_unique<engine::Renderer>(*window_);
}

engine::CapturedFrame RenderWorld::Draw() {
  renderer_->DrawFrame();
  auto frame = engine::ReadFrame(window_->device().renderer);
  EXPECT_TRUE(frame.has_value());
  return frame.value_or(engine::CapturedFrame{});
}

std::uint32_t RenderWorld::ViewPixel(const engine::CapturedFrame& frame, int x, int y) {
  // Each view pixel covers 6x6 window pixels: x 10 spans 60 to 65 and is sampled at 63, away from
  // its edges. Alpha is forced to 255 to match the opaque colour constants.
  return frame.At(x * 6 + 3, y * 6 + 3) | 0xFF000000u;
}

}  // namespace render_test
