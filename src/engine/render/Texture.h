#pragma once
#include <cstdint>

#include "engine/core/WeakRef.h"
#include "engine/render/RenderDevice.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// An owned SDL texture tied to the renderer that made it. Empty (get() is
// null) when creation failed or the renderer is gone.
class Texture {
 public:
  Texture() = default;
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Blend mode "blend" and nearest-neighbour scaling, as all our art wants.
  static Texture FromSurface(const RenderDeviceRef& device, SDL_Surface* surface);
  // A texture that can be drawn into (SDL_TEXTUREACCESS_TARGET).
  static Texture Target(const RenderDeviceRef& device, int width, int height);
  // A texture whose pixels are replaced from memory now and then (ARGB8888).
  static Texture Streaming(const RenderDeviceRef& device, int width, int height);

  SDL_Texture* get() const { return life_.expired() ? nullptr : texture_; }
  explicit operator bool() const { return get() != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  void reset();

 private:
  Texture(SDL_Texture* texture, const RenderDeviceRef& device, int width, int height);

  SDL_Texture* texture_ = nullptr;
  LifeWatch life_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
