#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/FontSet.h"
#include "engine/render/TextLayout.h"

struct SDL_Surface;

namespace engine {

// One rasterised glyph: white coverage in the alpha channel, as tall as the
// font's line box, to be placed `offsetX` from the pen position.
struct Glyph {
  SDL_Surface* bitmap = nullptr;  // null for blanks and unusable fonts
  int offsetX = 0;
  float advance = 0.0f;
};

// Every glyph of one style rasterised so far, per pixel size, kept in memory
// so that a new text is only composed from ready pieces. Rasterising costs
// tens of microseconds a glyph; Prewarm does it ahead for texts about to appear.
class GlyphCache : public GlyphMetrics {
 public:
  GlyphCache(FontSet& fonts, FontStyle style);
  ~GlyphCache() override;
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  const Glyph& Get(int pixelSize, char32_t code);
  void Prewarm(int pixelSize, std::u32string_view codes);
  // Drops every glyph (the UI scale changed, so every size did).
  void Clear();
  std::size_t rasterised() const { return rasterised_; }

  float Advance(char32_t code, int pixelSize) override;
  float LineHeight(int pixelSize) override;
  float Ascent(int pixelSize) override;

 private:
  FontSet& fonts_;
  FontStyle style_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::size_t rasterised_ = 0;
};

}  // namespace engine
