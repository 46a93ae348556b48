/*
 * Keeps composed texts as textures, found again by their whole request. On a miss, Get has Compose
 * split the text into runs, convert sizes to pixels, lay out the lines and stamp cached glyphs
 * onto a surface that becomes the texture. A frame counter dates each use, and EndFrame, called
 * once per frame, drops entries that have gone unused too long.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Canvas size to window pixels: 30 at scale 0.5 gives 15. Tiny sizes stop at 1.
int PixelSize(float canvasSize, float scale) { return std::max(1, static_cast<int>(std::lround(canvasSize * scale))); }

// Glyph coverage onto the text: all white, keeping the stronger alpha where
// neighbouring glyph boxes overlap (a plain blend would darken the edges).
void StampGlyph(const SDL_Surface* glyph, SDL_Surface* target, int left, int top) {
  // Rows and columns outside the target are skipped: a glyph with top -2 starts at its row 2.
  for (int y = std::max(0, -top); y < glyph->h && top + y < target->h; ++y) {
    const std::ptrdiff_t fromRow = static_cast<std::ptrdiff_t>(y) * glyph->pitch;
    const std::ptrdiff_t toRow = static_cast<std::ptrdiff_t>(top + y) * target->pitch;
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyph->pixels) + fromRow);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + toRow);
    for (int x = std::max(0, -left); x < glyph->w && left + x < target->w; ++x) {
      const Uint32 alpha = from[x] >> 24;
      if (alpha > (to[left + x] >> 24)) to[left + x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
}

}  // namespace

std::size_t TextCache::RequestHash::operator()(const TextRequest& r) const {
  std::size_t h = std::hash<std::string>()(r.text);
  // Shifting the running hash makes the order of fields matter. A field that equality ignores must
  // not be mixed in, or equal requests could miss each other.
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<std::size_t>(r.style));
  mix(std::hash<float>()(r.size));
  mix(std::hash<float>()(r.scale));
  mix(static_cast<std::size_t>(r.wrapWidth));
  mix(static_cast<std::size_t>(r.align));
  mix(std::hash<float>()(r.lineSpacing));
  mix(r.richText ? 1u : 0u);
  return h;
}

TextCache::TextCache(RenderDeviceRef device, FontSet& fonts)
    : device_(std::move(device)), fonts_(fonts), regular_(fonts, FontStyle::Regular), bold_(fonts, FontStyle::Bold) {}

GlyphCache& TextCache::glyphs(FontStyle style) { return style == FontStyle::Bold ? bold_ : regular_; }

const TextImage* TextCache::Get(const TextRequest& request) {
  if (const auto it = entries_.find(request); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  // Nothing is stored without a font face, so a later call tries again.
  if (fonts_.FaceIndex(request.style) < 0) return nullptr;
  TextImage image = Compose(request);
  image.lastUsed = frame_;
  ++composed_;
  // Images without a texture are stored too, so an empty text is not laid out again at each call.
  // The pointer leads into entries_ and ends with its entry, in EndFrame or Clear.
  return &entries_.emplace(request, std::move(image)).first->second;
}

void TextCache::Prewarm(std::string_view text, FontStyle style, float size, float scale) {
  // Uses the same rounding as Compose; otherwise glyphs of a different size would be warmed.
  for (const TextRun& run : ParseRichText(text, size)) glyphs(style).Prewarm(PixelSize(run.size, scale), run.text);
}

TextImage TextCache::Compose(const TextRequest& request) {
  GlyphCache& cache = glyphs(request.style);
  std::vector<PixelRun> runs;
  for (TextRun& run : ParseRichText(request.text, request.size, request.richText)) {
    runs.push_back({std::move(run.text), PixelSize(run.size, request.scale)});
  }
  const TextLayoutResult layout = LayoutText(runs, static_cast<float>(request.wrapWidth), request.lineSpacing, cache);
  TextImage image;
  image.width = static_cast<int>(std::ceil(layout.width));
  image.height = static_cast<int>(std::ceil(layout.height));
  if (image.width <= 0 || image.height <= 0) return image;

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return image;
  // Transparent but already white, so stamped and untouched pixels differ only in alpha.
  SDL_FillRect(surface, nullptr, 0x00FFFFFFu);
  const float align = AlignmentFactor(request.align);
  for (const LaidLine& line : layout.lines) {
    // The line's spare width times the factor: a line of 120 in an image of 200 starts at 40 for a
    // factor of 0.5.
    const float lineX = (static_cast<float>(image.width) - line.width) * align;
    for (const LaidGlyph& placed : line.glyphs) {
      const Glyph& glyph = cache.Get(placed.size, placed.code);
      if (glyph.bitmap == nullptr) continue;
      const int left = static_cast<int>(std::lround(lineX + placed.x)) + glyph.offsetX;
      // Puts sizes mixed in a line on one baseline: with a line ascent of 30, a glyph whose size
      // has ascent 20 starts 10 pixels lower.
      const int top = static_cast<int>(std::lround(line.top + line.ascent - cache.Ascent(placed.size)));
      StampGlyph(glyph.bitmap, surface, left, top);
    }
  }
  image.texture = Texture::FromSurface(device_, surface);
  SDL_FreeSurface(surface);
  return image;
}

void TextCache::EndFrame() {
  ++frame_;
  // The counter has already moved on, so an entry used in the frame just ended has age 1.
  std::erase_if(entries_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

void TextCache::Clear() {
  // Texts and glyphs go together, and pointers handed out by Get become invalid.
  entries_.clear();
  regular_.Clear();
  bold_.Clear();
}

}  // namespace engine
