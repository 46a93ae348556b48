/*
 * Copies the renderer's default target into memory and writes such copies to disk as PNG files.
 * ReadFrame fills a CapturedFrame with packed ARGB words, and SavePng wraps those same words in a
 * surface without copying them. SDL failures are logged and come back as nullopt or false.
 */
#include "engine/render/Capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

std::optional<CapturedFrame> ReadFrame(SDL_Renderer* renderer) {
  if (renderer == nullptr) return std::nullopt;
  // The bound target is remembered and put back before the status is looked at, so a failed read
  // also leaves the caller's target in place.
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  CapturedFrame frame;
  SDL_GetRendererOutputSize(renderer, &frame.width, &frame.height);
  frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
  // The pitch is in bytes with no row padding, which At() relies on: a width of 320 gives 1280.
  const int status = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                                          frame.width * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetRenderTarget(renderer, target);
  if (status != 0) {
    Log::Errorf("[Render] reading the frame failed: {}", SDL_GetError());
    return std::nullopt;
  }
  return frame;
}

bool SavePng(const CapturedFrame& frame, const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // A bare file name has an empty parent and needs no folder. The error code keeps a failure from
  // throwing; it then shows up when the PNG is written.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // The frame is opaque; the read-back alpha of a software target is not.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(frame.pixels.data()), frame.width, frame.height, 32,
      frame.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  bool ok = surface != nullptr && source != nullptr;
  if (ok) {
    // A surface with alpha blends by default, which would darken pixels of low alpha against the
    // black destination; this copies the colours unchanged.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    ok = SDL_BlitSurface(source, nullptr, surface, nullptr) == 0 && IMG_SavePNG(surface, path.c_str()) == 0;
  }
  if (!ok) Log::Errorf("[Render] writing the capture '{}' failed: {}", path, SDL_GetError());
  SDL_FreeSurface(source);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
