#pragma once
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/RichText.h"

namespace engine {

// Font measurements at a pixel size, as the layout needs them.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t code, int pixelSize) = 0;
  virtual float LineHeight(int pixelSize) = 0;
  virtual float Ascent(int pixelSize) = 0;
};

// Splits one paragraph (no '\n') into lines no wider than maxWidth, given
// each character's advance, with the kinsoku rules: the break moves back
// until the line neither starts with closing punctuation nor ends with an
// opening bracket, and never splits a Latin word; a line that allows no such
// break is cut where it overflows. Spaces at a wrap are dropped. Returns
// [begin, end) index ranges; maxWidth <= 0 means no wrapping.
std::vector<std::pair<std::size_t, std::size_t>> BreakLines(std::u32string_view text, std::span<const float> advances,
                                                            float maxWidth);

struct LaidGlyph {
  char32_t code = 0;
  int size = 0;    // pixels
  float x = 0.0f;  // from the line's start
};

struct LaidLine {
  std::vector<LaidGlyph> glyphs;
  float width = 0.0f;
  float top = 0.0f;  // from the text's top
  float height = 0.0f;
  float ascent = 0.0f;  // baseline below the line's top
};

struct TextLayoutResult {
  std::vector<LaidLine> lines;
  float width = 0.0f;
  float height = 0.0f;
};

struct PixelRun {
  std::u32string text;
  int size = 0;
};

// Lays runs (sizes in pixels) out in lines: explicit '\n' breaks, wrapping to
// maxWidth (<= 0: none). Each line is as tall as its largest size times
// lineSpacing; an empty line takes the size in effect where it is.
TextLayoutResult LayoutText(std::span<const PixelRun> runs, float maxWidth, float lineSpacing, GlyphMetrics& metrics);

}  // namespace engine
