#pragma once
#include "engine/core/WeakRef.h"

struct SDL_Renderer;

namespace engine {

// A non-owning handle for whatever makes textures later (atlases flip their
// sheets lazily, texts compose on demand). Dead once the renderer is gone.
struct RenderDeviceRef {
  SDL_Renderer* renderer = nullptr;
  LifeWatch life;

  bool alive() const { return renderer != nullptr && !life.expired(); }
};

// The SDL renderer everything draws with, owned by the Window, and a token
// dropped just before the renderer is destroyed: textures that outlive it
// (held by scene objects freed later) see that and skip their destruction.
struct RenderDevice {
  SDL_Renderer* renderer = nullptr;
  LifeToken life;
  bool software = false;

  operator RenderDeviceRef() const { return {renderer, life}; }
};

}  // namespace engine
