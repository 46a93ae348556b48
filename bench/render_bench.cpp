// One headless frame of a typical screen (a 20x12 tile layer, 100 sprites,
// 10 Japanese texts) through the engine's renderer, beside a bare SDL loop
// that copies the same pictures with SDL_RenderCopy, both on the software
// renderer. Also the cost of a text's first appearance, with its glyphs
// rasterised ahead (prewarmed) and without.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiText.h"
#include "engine/render/Utf8.h"
#include "engine/render/Window.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 12;
constexpr int kSprites = 100;
// Indexes kMessages directly, so it must not exceed the ten entries there.
constexpr int kTexts = 10;
constexpr int kTileFrames = 4;
constexpr int kSpriteFrames = 4;

const char* const kMessages[] = {"残バグ : 3", "特に反応がなかった。",   "目の前のものには\n効果がないようだ。",
                                 "DEL ROCK",   "ヒントを見ますか？",     "はい",
                                 "いいえ",     "おめでとうございます！", "アイテム",
                                 "ポーズ"};

const char* kLongMessage = "あなたは全てのバグを直す事ができました。しかし、この物語には二つの結末があるようです。";

// An atlas of 16x16 tiles (opaque) and sprites (a disc with transparent corners).
std::string WriteAtlas(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  // One row of eight 16-pixel frames, 128x16 in all: four tiles, then four sprites.
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormat(0, 16 * (kTileFrames + kSpriteFrames), 16, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(image->pixels);
  std::string frames;
  for (int f = 0; f < kTileFrames + kSpriteFrames; ++f) {
    const bool tile = f < kTileFrames;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int dx = x - 8;
        const int dy = y - 8;
        // The disc is centred on (8, 8). An offset of (7, 2) gives 53 and is inside; (7, 3) gives
        // 58 and is left transparent.
        const bool inside = tile || dx * dx + dy * dy < 56;
        // Red can pass 255: frame 7 at x 15 gives 355. The extra bit lands in the alpha byte,
        // which is already full, so the pixel stays opaque and red wraps to 99.
        const Uint32 colour = 0xFF000000u | static_cast<Uint32>((f * 40 + x * 5) << 16 | (y * 12) << 8 | (f * 25));
        // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of a
        // pixel to step between rows.
        pixels[y * (image->pitch / 4) + f * 16 + x] = inside ? colour : 0u;
      }
    }
    // Doubled braces come out as single ones. Frame 5 becomes "sprite1" at x 80, and a comma goes
    // before every entry but the first.
    frames += fmt::format(R"({}"{}{}":{{"x":{},"y":0,"w":16,"h":16}})", frames.empty() ? "" : ",",
                          tile ? "tile" : "sprite", tile ? f : f - kTileFrames, f * 16);
  }
  IMG_SavePNG(image, (dir / "bench.png").string().c_str());
  SDL_FreeSurface(image);
  // The temporary stream closes at the end of this statement, so the file is written out before
  // its path is returned.
  std::ofstream(dir / "bench.json") << R"({"image":"bench.png","pixelsPerUnit":16,"frames":{)" << frames << "}}";
  return (dir / "bench.json").string();
}

struct SpritePlace {
  float x;
  float y;
  int frame;
};

// Positions are in world units of 16 pixels and mark sprite centres. The fixed seed gives both
// frame loops the same places. x runs from 0.5 to 19.1875 and y from 0.5 to 10.4375, which keeps
// each 16-pixel sprite wholly inside the 320x180 view.
std::vector<SpritePlace> SpritePlaces() {
  std::vector<SpritePlace> places;
  unsigned seed = 12345;
  for (int i = 0; i < kSprites; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after a short cycle, so the lowest eight are dropped
    // before the remainder is taken.
    const float x = static_cast<float>((seed >> 8) % 300) / 16.0f + 0.5f;
    seed = seed * 1103515245u + 12345u;
    const float y = static_cast<float>((seed >> 8) % 160) / 16.0f + 0.5f;
    places.push_back({x, y, i % kSpriteFrames});
  }
  return places;
}

// A headless window, a renderer on it and the atlas files on disk. BuildScene() is a separate
// step, since the bare loops need only the window and files.
class Fixture {
 public:
  Fixture() : dir_(std::filesystem::temp_directory_path() / ("tinkerlight-render-bench-" + std::to_string(getpid()))) {
    engine::WindowOptions options;
    options.headless = true;
    window_ = engine::Window::Create(options);
    renderer_ = std::make_unique<engine::Renderer>(*window_);
    atlasPath_ = WriteAtlas(dir_);
  }
  ~Fixture() {
    // The renderer was built on the window, so it has to go first.
    renderer_.reset();
    window_.reset();
    std::error_code ignored;
    // The overload with an error code is used because an exception must not leave a destructor.
    std::filesystem::remove_all(dir_, ignored);
  }

  void BuildScene() {
    engine::Scene& scene = runtime_.scene();
    auto atlas = renderer_->LoadAtlas(atlasPath_);
    auto& camera = scene.CreateObject("Camera");
    camera.AddComponent<engine::Camera>();
    // The centre of a view of 20 by 11.25 units, which is 320x180 pixels at 16 per unit.
    camera.transform().setPosition({10.0f, 5.625f, -10.0f});
    auto& layer = scene.CreateObject("Ground").AddComponent<engine::TileLayer>();
    layer.setAtlas(atlas);
    layer.Resize(kColumns, kRows);
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // Frames run in diagonals: row 1, column 2 takes "tile3". The names are looked up here,
        // not in the timed loop.
        layer.SetTile(column, row, atlas->FindFrame("tile" + std::to_string((row + column) % kTileFrames)));
      }
    }
    for (const SpritePlace& place : SpritePlaces()) {
      auto& object = scene.CreateObject("Sprite");
      object.transform().setPosition({place.x, place.y, 0.0f});
      object.AddComponent<engine::SpriteRenderer>().setSprite(atlas->sprite("sprite" + std::to_string(place.frame)));
    }
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::UiCanvas>();
    for (int i = 0; i < kTexts; ++i) {
      auto& label = scene.CreateObject("Text", &canvas);
      auto& rect = label.AddComponent<engine::RectTransform>();
      rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      rect.setPivot({0.0f, 1.0f});
      // Anchor and pivot are both the top left corner, so y is negative going down. Two columns of
      // five: text 3 sits at (940, -140), matching (940, 140) in the bare SDL loop.
      rect.setAnchoredPosition(
          {40.0f + 900.0f * static_cast<float>(i % 2), -40.0f - 100.0f * static_cast<float>(i / 2)});
      rect.setSizeDelta({800.0f, 90.0f});
      auto& text = label.AddComponent<engine::UiText>();
      text.setText(kMessages[i]);
      text.setFontSize(40.0f);
    }
  }

  engine::CoreRuntime runtime_;
  std::filesystem::path dir_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::string atlasPath_;
};

void BM_EngineFrame(benchmark::State& state) {
  Fixture fixture;
  fixture.BuildScene();
  // An untimed first frame, so that work done only on first drawing stays out of the loop.
  fixture.renderer_->DrawFrame();
  for (auto _ : state) {
    fixture.renderer_->DrawFrame();
    fixture.window_->Present();
  }
  state.counters["items"] = static_cast<double>(fixture.renderer_->world().lastFrame().items().size());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same pictures drawn by hand: tiles and sprites into a 320x180 target,
// the target scaled up, ten ready-made text textures copied on top.
void BM_BareSdlFrame(benchmark::State& state) {
  // No scene is built: this loop uses only the fixture's SDL renderer and its bench.png, so both
  // loops draw on the same kind of device.
  Fixture fixture;
  SDL_Renderer* renderer = fixture.window_->device().renderer;
  SDL_Surface* sheet = IMG_Load((fixture.dir_ / "bench.png").string().c_str());
  SDL_Texture* atlas = SDL_CreateTextureFromSurface(renderer, sheet);
  SDL_FreeSurface(sheet);
  // Blending lets the tiles show through the transparent corners of the sprites.
  SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
  SDL_Texture* view = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 320, 180);
  TTF_Init();
  TTF_Font* font = TTF_OpenFontIndex("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 40, 0);
  std::vector<std::pair<SDL_Texture*, SDL_Rect>> texts;
  for (int i = 0; i < kTexts; ++i) {
    // The wrapping call also honours the line break inside one of the messages; 800 is the width
    // of the engine's text boxes. Rendering here leaves only the copy to be timed.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, kMessages[i], SDL_Color{255, 255, 255, 255}, 800);
    texts.push_back(
        {SDL_CreateTextureFromSurface(renderer, s), SDL_Rect{40 + 900 * (i % 2), 40 + 100 * (i / 2), s->w, s->h}});
    SDL_FreeSurface(s);
  }
  const auto places = SpritePlaces();
  const SDL_Rect whole{0, 0, 1920, 1080};
  for (auto _ : state) {
    SDL_SetRenderTarget(renderer, view);
    SDL_RenderClear(renderer);
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const SDL_Rect source{((row + column) % kTileFrames) * 16, 0, 16, 16};
        // SDL's y runs down, so rows are counted from the bottom. Twelve rows are 192 pixels, 12
        // more than the view, and the 6 splits the excess: row 0 starts at y 170 and row 11 at -6.
        const SDL_Rect dest{column * 16, 180 - (row + 1) * 16 + 6, 16, 16};
        SDL_RenderCopy(renderer, atlas, &source, &dest);
      }
    }
    for (const SpritePlace& place : places) {
      const SDL_Rect source{(kTileFrames + place.frame) * 16, 0, 16, 16};
      // Turns a centre in world units into a top left corner with y flipped: (0.5, 0.5) becomes
      // (0, 164).
      const SDL_Rect dest{static_cast<int>(place.x * 16) - 8, 180 - static_cast<int>(place.y * 16) - 8, 16, 16};
      SDL_RenderCopy(renderer, atlas, &source, &dest);
    }
    // Back to the window before the view is copied, since a texture cannot be its own target. The
    // texts follow the sixfold scale-up because their places are in 1920x1080 pixels.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, view, nullptr, &whole);
    for (const auto& [texture, dest] : texts) SDL_RenderCopy(renderer, texture, nullptr, &dest);
    SDL_RenderPresent(renderer);
  }
  // The textures belong to the fixture's SDL renderer and are freed while it still exists; the
  // fixture goes at the end of the function.
  for (const auto& [texture, dest] : texts) SDL_DestroyTexture(texture);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyTexture(view);
  SDL_DestroyTexture(atlas);
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

// Only the scale-up of the 320x180 view to 1920x1080, the floor under both
// loops above on the software renderer.
void BM_ViewScaleUpOnly(benchmark::State& state) {
  Fixture fixture;
  SDL_Renderer* renderer = fixture.window_->device().renderer;
  SDL_Texture* view = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 320, 180);
  const SDL_Rect whole{0, 0, 1920, 1080};
  for (auto _ : state) SDL_RenderCopy(renderer, view, nullptr, &whole);
  SDL_DestroyTexture(view);
}
BENCHMARK(BM_ViewScaleUpOnly)->Unit(benchmark::kMicrosecond);

// A text seen for the first time: layout, composition and upload. With
// prewarmed glyphs (arg 1) only the composition is paid; cold (arg 0) every
// glyph is rasterised as well.
void BM_NewText(benchmark::State& state) {
  const bool prewarmed = state.range(0) != 0;
  Fixture fixture;
  engine::TextCache& texts = fixture.renderer_->texts();
  engine::TextRequest request;
  request.size = 40.0f;
  request.wrapWidth = 1400;
  // The digits are warmed too, because each request ends in a serial number. Style and size come
  // from the request itself, so that the warmed glyphs are the ones it needs.
  const auto warm = [&] { texts.Prewarm(std::string(kLongMessage) + "0123456789", request.style, request.size, 1.0f); };
  int serial = 0;
  for (auto _ : state) {
    state.PauseTiming();
    texts.Clear();  // nothing cached: every request is new
    // Warming follows Clear(), so that the clearing cannot undo it, and both happen while the
    // timer is paused.
    if (prewarmed) warm();
    // The number makes each text differ from the last: the message followed by 0, then 1, and so
    // on.
    request.text = kLongMessage + std::to_string(serial++);
    state.ResumeTiming();
    benchmark::DoNotOptimize(texts.Get(request));
  }
  // Counts the message alone, without the digits added to it.
  state.counters["glyphs"] = static_cast<double>(engine::DecodeUtf8(kLongMessage).size());
}
BENCHMARK(BM_NewText)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
