/*
 * Creates SDL textures and ties each one to the lifetime of its renderer. The three factories
 * return an empty Texture for a dead device or a failed creation; otherwise they set the drawing
 * modes through Prepared and store the device's life token beside the handle. The destructor and
 * move assignment both go through reset, which consults that token.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

SDL_Texture* Prepared(SDL_Texture* texture) {
  if (texture == nullptr) {
    Log::Errorf("[Render] texture creation failed: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}

}  // namespace

Texture::Texture(SDL_Texture* texture, const RenderDeviceRef& device, int width, int height)
    : texture_(texture), life_(device.life), width_(width), height_(height) {}

Texture::~Texture() { reset(); }

// The source's handle is nulled so that just one of the two objects destroys the texture.
Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)),
      life_(std::move(other.life_)),
      width_(other.width_),
      height_(other.height_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  // Without this test a self-assignment would destroy the texture in reset() before taking it
  // over.
  if (this != &other) {
    reset();
    texture_ = std::exchange(other.texture_, nullptr);
    life_ = std::move(other.life_);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void Texture::reset() {
  // Destroying an SDL renderer frees its textures too, so after life_ has expired the handle
  // dangles and must only be dropped.
  if (texture_ != nullptr && !life_.expired()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  life_.reset();
  width_ = 0;
  height_ = 0;
}

Texture Texture::FromSurface(const RenderDeviceRef& device, SDL_Surface* surface) {
  if (!device.alive() || surface == nullptr) return {};
  SDL_Texture* texture = Prepared(SDL_CreateTextureFromSurface(device.renderer, surface));
  if (texture == nullptr) return {};
  return Texture(texture, device, surface->w, surface->h);
}

Texture Texture::Target(const RenderDeviceRef& device, int width, int height) {
  if (!device.alive()) return {};
  SDL_Texture* texture =
      Prepared(SDL_CreateTexture(device.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (texture == nullptr) return {};
  return Texture(texture, device, width, height);
}

Texture Texture::Streaming(const RenderDeviceRef& device, int width, int height) {
  if (!device.alive()) return {};
  SDL_Texture* texture = Prepared(
      SDL_CreateTexture(device.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
  if (texture == nullptr) return {};
  return Texture(texture, device, width, height);
}

}  // namespace engine
