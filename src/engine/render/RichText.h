#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one size (canvas pixels).
struct TextRun {
  std::u32string text;
  float size = 0.0f;
};

// Splits a UTF-8 text into runs by its <size=N>...</size> tags (N in canvas
// pixels, tags may nest; an unclosed tag lasts to the end). Anything that is
// not a well-formed size tag is ordinary text, and with `richText` false the
// whole text is.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool richText = true);

}  // namespace engine
