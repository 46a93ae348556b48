#include "engine/render/Renderer.h"

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

Texture WhitePixel(const RenderDeviceRef& device) {
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (pixel == nullptr) return {};
  SDL_FillRect(pixel, nullptr, 0xFFFFFFFFu);
  Texture texture = Texture::FromSurface(device, pixel);
  SDL_FreeSurface(pixel);
  return texture;
}

}  // namespace

Renderer::Renderer(Window& window, RendererOptions options)
    : window_(window),
      fonts_(std::move(options.fonts)),
      atlases_(window.device()),
      texts_(window.device(), fonts_),
      layers_(std::move(options.sortingLayers)),
      world_(window.device()),
      white_(WhitePixel(window.device())),
      textScale_(window.layout().uiScale()) {
  ui_.SetLayout(window.layout());
}

Renderer::~Renderer() = default;

void Renderer::PrewarmText(std::string_view text, float size, FontStyle style) { warmups_.Add(text, size, style); }

int Renderer::RunTextWarmups(std::chrono::steady_clock::duration budget) {
  FollowTextScale(window_.layout());
  return warmups_.Run(texts_, textScale_, budget);
}

void Renderer::FollowTextScale(const FrameLayout& layout) {
  if (layout.uiScale() == textScale_) return;
  // Every text is rendered at the window's resolution; a new scale makes
  // every cached glyph and text the wrong size (prewarmed ones included).
  texts_.Clear();
  warmups_.RequeueAll();
  textScale_ = layout.uiScale();
}

void Renderer::DrawFrame() {
  const FrameLayout layout = window_.layout();
  ui_.SetLayout(layout);
  FollowTextScale(layout);
  ui_.Collect();
  // Under a screen painted over opaquely (a fade at full black) the world is not drawn.
  if (!ui_.CoversTheView()) world_.Draw(Camera::main(), layers_);
  Compose(layout);
  texts_.EndFrame();
}

void Renderer::DrawView(SDL_Renderer* renderer, const SDL_Rect& viewport) {
  if (world_.lastFrameEmpty()) {
    // A world with nothing in it (a logo over black): a fill, not a scale-up
    // of the view, which costs the software renderer a few milliseconds.
    const Color background = world_.background();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Color::ToByte(background.r), Color::ToByte(background.g),
                           Color::ToByte(background.b), 255);
    SDL_RenderFillRect(renderer, &viewport);
  } else if (SDL_Texture* view = world_.target()) {
    SDL_RenderCopy(renderer, view, nullptr, &viewport);
  }
}

void Renderer::Compose(const FrameLayout& layout) {
  SDL_Renderer* renderer = window_.device().renderer;
  SDL_SetRenderTarget(renderer, nullptr);
  // The view covers its rectangle opaquely; only bars need clearing, and a
  // GPU likes a full clear anyway.
  if (layout.hasBars() || !window_.device().software) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  const IntRect& v = layout.viewport();
  const SDL_Rect viewport{v.x, v.y, v.w, v.h};
  if (!ui_.CoversTheView()) DrawView(renderer, viewport);

  SDL_RenderSetClipRect(renderer, &viewport);
  UiDrawContext context{window_.device(), layout, &texts_, white_.get(), window_.softwareTarget()};
  ui_.Draw(context);
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
