#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/FontSet.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextWarmups.h"
#include "engine/render/UiSystem.h"
#include "engine/render/WorldRenderer.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class Window;

struct RendererOptions {
  FontFiles fonts;
  std::vector<std::string> sortingLayers{"Default"};
};

// Composes each frame: the world through the main camera into the 320x180
// view, the view scaled up by whole multiples into the window's 16:9 area,
// then the UI canvases at the window's resolution on top. Owns the shared
// drawing resources (atlases, fonts, text textures) and the UI system.
// It is the running Service<Renderer> while it lives.
class Renderer {
 public:
  explicit Renderer(Window& window, RendererOptions options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* Current() { return Service<Renderer>::Find(); }

  // Always an atlas: a broken file gives a placeholder (see Atlas).
  std::shared_ptr<const Atlas> LoadAtlas(const std::string& jsonPath) { return atlases_.Load(jsonPath); }
  // The same when the JSON half was already read.
  std::shared_ptr<const Atlas> LoadAtlas(const std::string& jsonPath, const AtlasDescription& description) {
    return atlases_.Load(jsonPath, description);
  }
  // Asks for the glyphs of a text that will appear (size in canvas pixels) to
  // be rasterised ahead: queued, and worked off after presented frames
  // (RunTextWarmups), again after every change of the window's scale.
  void PrewarmText(std::string_view text, float size, FontStyle style = FontStyle::Regular);
  // Warms queued texts for about `budget`; the number warmed.
  int RunTextWarmups(std::chrono::steady_clock::duration budget);
  std::size_t pendingTextWarmups() const { return warmups_.pending(); }

  // Draws the whole frame into the window's back buffer (not presented).
  void DrawFrame();

  Window& window() { return window_; }
  UiSystem& ui() { return ui_; }
  TextCache& texts() { return texts_; }
  AtlasCache& atlases() { return atlases_; }
  const SortingLayers& sortingLayers() const { return layers_; }
  void SetSortingLayers(std::vector<std::string> backToFront) { layers_ = SortingLayers(std::move(backToFront)); }
  const WorldRenderer& world() const { return world_; }

 private:
  void Compose(const FrameLayout& layout);
  // The world's view into the window's viewport.
  void DrawView(SDL_Renderer* renderer, const SDL_Rect& viewport);
  void FollowTextScale(const FrameLayout& layout);

  Window& window_;
  FontSet fonts_;
  AtlasCache atlases_;
  TextCache texts_;
  TextWarmups warmups_;
  SortingLayers layers_;
  WorldRenderer world_;
  Texture white_;
  UiSystem ui_;
  float textScale_ = 0.0f;
  ServiceScope<Renderer> scope_{*this};
};

}  // namespace engine
