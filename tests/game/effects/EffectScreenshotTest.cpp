/*
 * Draws the effects in a headless window and checks the pixels of the screenshots. The fixture
 * sets up a flat background and a coloured panel, so the colour expected at a pixel follows from
 * its place. A test instantiates an effect, steps the runtime to just before the moment of
 * interest and lets CaptureFrame step the last frame, write it to a file and read it back. The
 * captured frame therefore counts towards the time that has passed.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FrameSteps.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderParticipant.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "engine/render/Window.h"
#include "game/effects/EffectManager.h"
#include "game/effects/EffectPrefabs.h"
#include "game/effects/EffectRepairController.h"
#include "game/effects/EffectSheet.h"
#include "game/effects/FadeManager.h"
#include "game/effects/MovieFadeManager.h"

namespace {

using App::scripts::Effect::EffectSheet;
using App::scripts::System::FadeManager;
using App::scripts::System::MovieFadeManager;
using effects_test::FramesToReach;
using effects_test::StepFrames;

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

// Drops the alpha byte: 0xFFCC9966 becomes 204, 153, 102.
Rgb RgbOf(std::uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFFu), static_cast<int>((argb >> 8) & 0xFFu),
          static_cast<int>(argb & 0xFFu)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Integer division rounds down, 153 / 2 being 76; the tolerance of 3 in the fade test absorbs
// that.
Rgb Halved(Rgb c) { return {c.r / 2, c.g / 2, c.b / 2}; }

// The fixture's float colours times 255: 0.8, 0.6, 0.4 gives 204, 153, 102. Whoever changes the
// background or the panel there has to change these too.
constexpr Rgb kSky{204, 153, 102};   // the world behind everything
constexpr Rgb kPanel{51, 102, 204};  // a window over the left sixth of the screen
constexpr Rgb kGlitchMagenta{255, 62, 165};

// Reads a written screenshot back as ARGB pixels.
engine::CapturedFrame LoadPng(const std::string& path) {
  engine::CapturedFrame frame;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  // EXPECT records the failure but goes on, so the empty frame has to be returned here, before the
  // surface is used.
  if (loaded == nullptr) return frame;
  // Converting fixes the layout at one 32-bit ARGB value a pixel, whatever the file held; the cast
  // below relies on it.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  frame.width = argb->w;
  frame.height = argb->h;
  frame.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is a row's length in bytes and may include padding, so the row is found by bytes
    // and then read as pixels. The copy is packed without padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy(row, row + argb->w, frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
  }
  SDL_FreeSurface(argb);
  return frame;
}

int CountPixels(const engine::CapturedFrame& frame, const std::function<bool(int x, int y, Rgb)>& match) {
  int count = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) count += match(x, y, RgbOf(frame.At(x, y))) ? 1 : 0;
  }
  return count;
}

// The headless window as the game runs it: the frame loop draws every frame
// and writes requested screenshots. They are kept beside the test binary
// under screenshots/ for a look after the run.
class EffectScreenshotTest : public ::testing::Test {
 protected:
  EffectScreenshotTest() {
    engine::WindowOptions options;
    options.headless = true;
    std::string error;
    window_ = engine::Window::Create(options, &error);
    EXPECT_NE(window_, nullptr) << error;
    // The renderer needs the window and the participant needs both, hence this order. The members
    // are declared in the same order, so they are destroyed the other way round.
    renderer_ = std::make_unique<engine::Renderer>(*window_);
    participant_ = std::make_unique<engine::RenderParticipant>(*window_, *renderer_);
    runtime_.AddParticipant(*participant_);

    engine::Scene& scene = runtime_.scene();
    camera_ = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera_->setBackgroundColor({0.8f, 0.6f, 0.4f, 1.0f});
    engine::GameObject& windows = scene.CreateObject("Windows");
    windows.AddComponent<engine::UiCanvas>();
    engine::GameObject& panel = scene.CreateObject("Panel", &windows);
    panel.AddComponent<engine::RectTransform>().setAnchors({0.0f, 0.0f}, {1.0f / 6.0f, 1.0f});
    // With nothing added to the anchors the panel covers exactly their span: 1920 / 6 = 320
    // columns, 0 to 319.
    panel.GetComponent<engine::RectTransform>()->setSizeDelta({});
    panel.AddComponent<engine::UiImage>().setColor({0.2f, 0.4f, 0.8f, 1.0f});
  }
  // The participant is declared after runtime_ and so destroyed before it; it has to be taken out
  // of the runtime first.
  ~EffectScreenshotTest() override { runtime_.RemoveParticipant(*participant_); }

  // The effects' atlas as the build packs it, on this window's renderer.
  std::shared_ptr<const EffectSheet> EffectArt() {
    return EffectSheet::FromAtlas(renderer_->LoadAtlas(
        (std::filesystem::path(TINKERLIGHT_BUILD_ASSETS_DIR) / "sprites" / "effects.json").string()));
  }

  // Steps one frame, capturing it.
  engine::CapturedFrame CaptureFrame(const std::string& name) {
    const std::string path = (std::filesystem::current_path() / "screenshots" / name).string();
    bool written = false;
    // The request has to come before the step, which draws the frame and reports back. The
    // callback writes to a local, so it must run before this method returns.
    participant_->RequestCapture(path, [&](bool ok) { written = ok; });
    runtime_.StepFrame(effects_test::kFrame);
    EXPECT_TRUE(written) << path;
    return LoadPng(path);
  }

  engine::CoreRuntime runtime_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::RenderParticipant> participant_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(EffectScreenshotTest, HalfWayThroughABlackFadeTheWorldAndItsWindowsShowAtHalfBrightness) {
  auto* fade = runtime_.scene().Instantiate(App::scripts::Effect::BuildFadeManager, "Fade").GetComponent<FadeManager>();
  fade->FadeIn(1.0f, {}, engine::Color::Black());
  // CaptureFrame adds the missing frame, which brings the one-second fade to 0.5 s.
  StepFrames(runtime_, FramesToReach(0.5f) - 1);
  const engine::CapturedFrame frame = CaptureFrame("fade_half_black.png");
  ASSERT_EQ(frame.width, 1920);
  ASSERT_EQ(frame.height, 1080);
  for (const auto& [x, y] : {std::pair{1500, 540}, std::pair{1919, 0}, std::pair{700, 1079}}) {
    EXPECT_TRUE(Near(RgbOf(frame.At(x, y)), Halved(kSky), 3)) << x << "," << y;
  }
  // Column 319 is the panel's last. With the points above, these also catch a fade that leaves out
  // the windows or an edge of the screen.
  for (const auto& [x, y] : {std::pair{100, 540}, std::pair{0, 0}, std::pair{319, 1079}}) {
    EXPECT_TRUE(Near(RgbOf(frame.At(x, y)), Halved(kPanel), 3)) << x << "," << y;
  }
}

TEST_F(EffectScreenshotTest, TheLetterboxBarsBlackenTheTopAndBottomRowsOnly) {
  auto* bars = runtime_.scene()
                   .Instantiate(App::scripts::Effect::BuildMovieFadeManager, "Bars")
                   .GetComponent<MovieFadeManager>();
  bars->FadeIn(0.5f, {}, engine::Color::Black());
  StepFrames(runtime_, FramesToReach(0.5f) - 1);
  const engine::CapturedFrame frame = CaptureFrame("letterbox.png");
  ASSERT_EQ(bars->CurrentState(), MovieFadeManager::State::Screen);
  const int bar = static_cast<int>(App::scripts::Effect::kMovieBarHeight);
  for (int x : {0, 300, 960, 1919}) {
    // The first and last row of each bar. The loop below checks the rows right next to them, so a
    // bar one row too tall or too short fails.
    for (int y : {0, bar - 1, 1080 - bar, 1079}) {
      EXPECT_TRUE(Near(RgbOf(frame.At(x, y)), {0, 0, 0}, 0)) << x << "," << y;
    }
    const Rgb middle = x < 320 ? kPanel : kSky;
    for (int y : {bar, 540, 1080 - bar - 1}) {
      EXPECT_TRUE(Near(RgbOf(frame.At(x, y)), middle, 1)) << x << "," << y;
    }
  }
}

TEST_F(EffectScreenshotTest, TheRepairEffectLightsUpOnlyAroundTheRepairedObject) {
  runtime_.scene().Instantiate(App::scripts::Effect::EffectManagerPrefab(EffectArt()), "Effects");
  EffectRepairController* repair = EffectManager::I()->Repair;
  const engine::Vec2 target{2.0f, 1.0f};
  repair->transform().setPosition({target, 0.0f});
  repair->Play([] {}, 0.75f);
  // These 35 frames and the captured one make 36, about 0.6 s, so the picture is taken before the
  // callback is due at 0.75 s.
  StepFrames(runtime_, 35);
  const engine::CapturedFrame frame = CaptureFrame("repair_effect.png");

  // The swept area with a sparkle's reach around it, in window pixels.
  const engine::FrameLayout layout = window_->layout();
  // World y grows upwards and window y downwards, so the top left corner takes the larger world y:
  // 1 + 1.8 = 2.8, against 1 - 1.3 = -0.3 at the bottom.
  const engine::Vec2 topLeft = camera_->WorldToWindow(target + engine::Vec2{-1.5f, 1.8f}, layout);
  const engine::Vec2 bottomRight = camera_->WorldToWindow(target + engine::Vec2{1.5f, -1.3f}, layout);
  const auto inside = [&](int x, int y) {
    const engine::Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
    return pixel.x >= topLeft.x && pixel.x < bottomRight.x && pixel.y >= topLeft.y && pixel.y < bottomRight.y;
  };
  const int lit = CountPixels(frame, [&](int x, int y, Rgb c) { return inside(x, y) && !Near(c, kSky, 2); });
  const int stray = CountPixels(
      frame, [&](int x, int y, Rgb c) { return !inside(x, y) && !Near(c, kSky, 2) && !Near(c, kPanel, 2); });
  EXPECT_GT(lit, 36 * 20) << "sparkles and brackets show, each view pixel a 6x6 block";
  EXPECT_EQ(stray, 0);
}

TEST_F(EffectScreenshotTest, AGlitchTileFlickersBetweenItsColoursAndBlack) {
  // The tile jumps to a random spot on its first frame; a fixed seed gives the same spot on every
  // run.
  runtime_.random().Seed(3);
  engine::GameObject& tile =
      runtime_.scene().Instantiate(App::scripts::Effect::MozaicTilePrefab(EffectArt()), "Glitch");
  const auto magenta = [](int, int, Rgb c) { return Near(c, kGlitchMagenta, 2); };
  const auto black = [](int, int, Rgb c) { return Near(c, {0, 0, 0}, 0); };

  const engine::CapturedFrame white = CaptureFrame("glitch_tile_white.png");  // frame 1: odd
  EXPECT_GT(CountPixels(white, magenta), 0);
  EXPECT_EQ(CountPixels(white, black), 0);
  // One frame is captured already, 28 more make 29, and the next capture is frame 30: a multiple
  // of 15, where the colour is set again, and even, so black.
  StepFrames(runtime_, 28);
  const engine::CapturedFrame dark = CaptureFrame("glitch_tile_black.png");  // frame 30
  EXPECT_EQ(CountPixels(dark, magenta), 0);
  // 16 tile pixels scaled by 6 are 96 on a side, and half of 96 * 96 is 4608.
  EXPECT_GT(CountPixels(dark, black), 16 * 6 * 16 * 6 / 2) << "the tile's opaque half, scaled 6x";
  // Thirty frames are half a second, less than the one second a tile stays at the least.
  EXPECT_FALSE(tile.isDestroyed());
}

}  // namespace
