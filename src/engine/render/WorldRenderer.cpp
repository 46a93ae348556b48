/*
 * Draws one frame of the world into a small off-screen texture. Draw first gathers items and mask
 * rectangles from the enabled components, sorts the list, then clears the texture and executes the
 * list into it. The list and background colour stay afterwards, so the accessors describe that
 * frame until the next Draw.
 */
#include "engine/render/WorldRenderer.h"

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

WorldRenderer::WorldRenderer(const RenderDeviceRef& device)
    : device_(device), target_(Texture::Target(device, kViewWidth, kViewHeight)) {
  // The view is copied over the whole picture; nothing behind it shows through.
  if (target_) SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
}

void WorldRenderer::Draw(const Camera* camera, const SortingLayers& layers) {
  if (!target_ || !device_.alive()) return;
  WorldView view;
  view.origin = camera != nullptr ? camera->pixelOrigin() : Camera::PixelOriginAt({});
  view.layers = &layers;

  list_.Clear();
  for (const WorldDrawable* drawable : WorldDrawable::Enabled()) drawable->Collect(view, list_);
  std::vector<IntRect> masks;
  for (const SpriteMask* mask : SpriteMask::Enabled()) masks.push_back(mask->ViewRect(view));
  list_.SetMasks(std::move(masks));
  // Sorting has to follow collection, since drawables add their items in registry order.
  list_.Sort();

  SDL_Renderer* renderer = device_.renderer;
  SDL_SetRenderTarget(renderer, target_.get());
  background_ = camera != nullptr ? camera->backgroundColor() : Color::Black();
  SDL_SetRenderDrawColor(renderer, Color::ToByte(background_.r), Color::ToByte(background_.g),
                         Color::ToByte(background_.b), 255);
  SDL_RenderClear(renderer);
  list_.Execute(renderer);
  // A null target restores the default one; otherwise later drawing would land in the view
  // texture.
  SDL_SetRenderTarget(renderer, nullptr);
}

bool WorldRenderer::lastFrameEmpty() const { return list_.items().empty(); }

}  // namespace engine
