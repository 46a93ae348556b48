/*
 * Rasterises characters on first use and serves the stored bitmaps and metrics afterwards. Get
 * looks up the size and code, and on a miss asks the shared FontSet for the font and stores what
 * Rasterise returns. The cache owns the bitmaps, so Clear also invalidates every reference Get has
 * handed out.
 */
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

// The size fills the upper 32 bits and the code the lower, so pairs cannot collide: size 24 with
// U+0041 gives 0x1800000041.
std::uint64_t KeyOf(int pixelSize, char32_t code) { return (static_cast<std::uint64_t>(pixelSize) << 32) | code; }

Glyph Rasterise(TTF_Font* font, char32_t code) {
  Glyph glyph;
  if (font == nullptr) return glyph;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
  if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
  glyph.advance = static_cast<float>(advance);
  // Only a reach to the left of the pen is kept: -2 stays -2, while 3 becomes 0.
  glyph.offsetX = std::min(minX, 0);
  // Blanks keep their advance but get no bitmap, so layout still moves the pen.
  if (code == U' ' || code == U'\u3000' || code == U'\t') return glyph;
  glyph.bitmap = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  return glyph;
}

}  // namespace

GlyphCache::GlyphCache(FontSet& fonts, FontStyle style) : fonts_(fonts), style_(style) {}

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
  for (auto& [key, glyph] : glyphs_) SDL_FreeSurface(glyph.bitmap);
  glyphs_.clear();
}

const Glyph& GlyphCache::Get(int pixelSize, char32_t code) {
  const std::uint64_t key = KeyOf(pixelSize, code);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  ++rasterised_;
  // Empty results are stored as well, so a glyph that failed is not tried again until Clear. Later
  // insertions leave the returned reference valid, as map nodes do not move.
  return glyphs_.emplace(key, Rasterise(fonts_.Get(style_, pixelSize), code)).first->second;
}

void GlyphCache::Prewarm(int pixelSize, std::u32string_view codes) {
  for (char32_t code : codes) {
    if (code != U'\n') Get(pixelSize, code);
  }
}

float GlyphCache::Advance(char32_t code, int pixelSize) { return Get(pixelSize, code).advance; }

float GlyphCache::LineHeight(int pixelSize) {
  TTF_Font* font = fonts_.Get(style_, pixelSize);
  // Without a font the pixel size stands in, so lines keep a height.
  return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

float GlyphCache::Ascent(int pixelSize) {
  TTF_Font* font = fonts_.Get(style_, pixelSize);
  return font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(pixelSize);
}

}  // namespace engine
