/*
 * Builds an effect sheet by copying the packed pixels into a temporary SDL surface and making a
 * texture from it on the given device. The caller gets a shared, read-only sheet that pairs the
 * texture with the frames, or null if either step fails.
 */
#include "game/effects/EffectSheet.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace App::scripts::Effect {

std::shared_ptr<const EffectSheet> EffectSheet::Upload(const PixelSheet& sheet, const engine::RenderDeviceRef& device) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, sheet.width, sheet.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    engine::Log::Errorf("[Effect] cannot make the effects' sheet: {}", SDL_GetError());
    return nullptr;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(sheet.width) * sizeof(std::uint32_t);
  for (int y = 0; y < sheet.height; ++y) {
    // Rows go over one by one because SDL may pad them, making the pitch larger than rowBytes.
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                sheet.pixels.data() + static_cast<std::size_t>(y) * sheet.width, rowBytes);
  }
  engine::Texture texture = engine::Texture::FromSurface(device, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;  // the texture layer has logged why
  return std::shared_ptr<const EffectSheet>(new EffectSheet(std::move(texture), sheet.frames, device));
}

}  // namespace App::scripts::Effect
