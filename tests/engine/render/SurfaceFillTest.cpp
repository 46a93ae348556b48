/*
 * Checks BlendFill, which blends a colour directly into a surface's pixels. The result is compared
 * with SDL's own blended fill, then tested for staying within rectangle and clip, and finally for
 * refusing a pixel layout by returning false. All tests start from the same gradient, so two
 * surfaces made alike can serve as result and reference. Each test frees the surfaces it makes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/render/SurfaceFill.h"

namespace {

// Makes a 64x32 surface where red grows with x and green with y, reaching 252 and 248, so neither
// overflows a byte. Blue is 200 throughout. The format must have 4 bytes per pixel, and the caller
// frees the surface.
SDL_Surface* Gradient(Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, format);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      // Pitch is in bytes, so it is divided by 4 to step in pixels.
      pixels[y * (surface->pitch / 4) + x] =
          SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 8), 200, 255);
    }
  }
  return surface;
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }

// The same veil through SDL's software renderer: every channel within two steps (SDL rounds
// down where this rounds to nearest).
TEST(SurfaceFillTest, BlendsAsSdlsBlendedFillDoes) {
  for (const float alpha : {0.1f, 0.5f, 0.6f, 0.95f}) {
    SDL_Surface* ours = Gradient(SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* theirs = Gradient(SDL_PIXELFORMAT_ARGB8888);
    const engine::Color veil{0.1f, 0.1f, 0.15f, alpha};
    ASSERT_TRUE(engine::BlendFill(*ours, {0, 0, 64, 32}, {0, 0, 64, 32}, veil));
    // This renderer draws straight into the pixels of theirs, so no read-back is needed.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, engine::Color::ToByte(veil.r), engine::Color::ToByte(veil.g),
                           engine::Color::ToByte(veil.b), engine::Color::ToByte(veil.a));
    SDL_RenderFillRect(renderer, nullptr);
    // SDL may queue draw commands, so they are carried out before the pixels are compared.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    const auto* a = static_cast<const std::uint32_t*>(ours->pixels);
    const auto* b = static_cast<const std::uint32_t*>(theirs->pixels);
    for (int i = 0; i < 64 * 32; ++i) {
      // Red, green and blue in ARGB8888. Alpha, at shift 24, is not compared.
      for (int shift : {16, 8, 0}) {
        ASSERT_LE(std::abs(Channel(a[i], shift) - Channel(b[i], shift)), 2) << "alpha " << alpha << " pixel " << i;
      }
    }
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
  }
}

TEST(SurfaceFillTest, OnlyTheRectangleInsideTheClipChanges) {
  SDL_Surface* surface = Gradient(SDL_PIXELFORMAT_RGB888);
  SDL_Surface* before = Gradient(SDL_PIXELFORMAT_RGB888);
  // The fill spans x -10 to 30 and y 4 to 104, the clip x 8 to 108 and y 0 to 20. What they share
  // is x 8 to 30 and y 4 to 20, ends excluded. Both reach beyond the surface, so its own bounds
  // must hold as well.
  ASSERT_TRUE(engine::BlendFill(*surface, {-10, 4, 40, 100}, {8, 0, 100, 20}, {0.0f, 0.0f, 0.0f, 0.5f}));
  const auto* now = static_cast<const std::uint32_t*>(surface->pixels);
  const auto* was = static_cast<const std::uint32_t*>(before->pixels);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 8 && x < 30 && y >= 4 && y < 20;
      // Half-transparent black takes blue from 200 to about 100, so each covered pixel changes,
      // even where red and green are already 0. Indexing by 64 relies on rows without padding.
      EXPECT_EQ(now[y * 64 + x] != was[y * 64 + x], inside) << x << "," << y;
    }
  }
  SDL_FreeSurface(surface);
  SDL_FreeSurface(before);
}

// ABGR8888 also has 4 bytes per pixel, but with red and blue swapped. The false result tells the
// caller that the fill still has to be done another way.
TEST(SurfaceFillTest, OtherLayoutsAreLeftToSdl) {
  SDL_Surface* surface = Gradient(SDL_PIXELFORMAT_ABGR8888);
  EXPECT_FALSE(engine::BlendFill(*surface, {0, 0, 8, 8}, {0, 0, 64, 32}, {0.0f, 0.0f, 0.0f, 0.5f}));
  SDL_FreeSurface(surface);
}

}  // namespace
