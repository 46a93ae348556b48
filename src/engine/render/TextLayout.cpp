/*
 * Turns styled runs of text into positioned lines. LayoutText gathers characters into a paragraph
 * until a '\n' or the end of the input, then BreakLines cuts it into index ranges using FitLine
 * and ChooseBreak, and AddLine measures each range and stacks it below the previous ones. The
 * height in the result doubles as the running top of the next line.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Kinsoku.h"

namespace engine {
namespace {

struct StyledChar {
  char32_t code;
  int size;
};

// Where a line that overflows at `overflow` should end.
std::size_t ChooseBreak(std::u32string_view text, std::size_t start, std::size_t overflow) {
  // Stops at start + 1 at the lowest, so the line keeps at least one character and BreakLines
  // moves forward.
  std::size_t at = overflow;
  while (at > start + 1 && !CanBreakBetween(text[at - 1], text[at])) --at;
  // The loop can also end at start + 1 without a permitted break there, so the position is tested
  // again before it is used.
  return CanBreakBetween(text[at - 1], text[at]) ? at : overflow;
}

// Characters of the line starting at `start` that fit in maxWidth (at least
// one); spaces may hang past the edge since they are dropped at a wrap.
std::size_t FitLine(std::u32string_view text, std::span<const float> advances, std::size_t start, float maxWidth) {
  float x = 0.0f;
  std::size_t end = start;
  while (end < text.size()) {
    // The first character is taken even when it alone is wider than maxWidth; otherwise the line
    // would be empty and BreakLines would not advance.
    if (end > start && x + advances[end] > maxWidth && !IsBreakingSpace(text[end])) break;
    x += advances[end];
    ++end;
  }
  return end;
}

void AddLine(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end, int emptySize, float lineSpacing,
             GlyphMetrics& metrics, TextLayoutResult& out) {
  LaidLine line;
  int largest = 0;
  for (std::size_t i = begin; i < end; ++i) {
    line.glyphs.push_back({chars[i].code, chars[i].size, line.width});
    line.width += metrics.Advance(chars[i].code, chars[i].size);
    largest = std::max(largest, chars[i].size);
  }
  // Only the line height is multiplied by lineSpacing; the ascent is not, so extra spacing falls
  // below the baseline.
  const int size = largest > 0 ? largest : emptySize;
  for (std::size_t i = begin; i < end; ++i) line.ascent = std::max(line.ascent, metrics.Ascent(chars[i].size));
  if (begin == end) line.ascent = metrics.Ascent(size);
  line.height = metrics.LineHeight(size) * lineSpacing;
  line.top = out.height;
  out.height += line.height;
  out.width = std::max(out.width, line.width);
  out.lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> BreakLines(std::u32string_view text, std::span<const float> advances,
                                                            float maxWidth) {
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  if (maxWidth <= 0.0f) {
    lines.emplace_back(0, text.size());
    return lines;
  }
  std::size_t start = 0;
  do {
    const std::size_t overflow = FitLine(text, advances, start, maxWidth);
    // Also true for an empty paragraph, which yields the range (0, 0) and so still becomes a line.
    if (overflow >= text.size()) {
      lines.emplace_back(start, text.size());
      break;
    }
    // With "abc def", advances of 10 and maxWidth 60, overflow is 6. If a break is allowed only
    // after the space, next is 4, the trimmed range is [0, 3) and the following line starts at 4.
    const std::size_t next = ChooseBreak(text, start, overflow);
    std::size_t end = next;
    while (end > start && IsBreakingSpace(text[end - 1])) --end;
    lines.emplace_back(start, end);
    start = next;
    while (start < text.size() && IsBreakingSpace(text[start])) ++start;
  } while (start < text.size());
  return lines;
}

TextLayoutResult LayoutText(std::span<const PixelRun> runs, float maxWidth, float lineSpacing, GlyphMetrics& metrics) {
  TextLayoutResult out;
  if (runs.empty()) return out;
  std::vector<StyledChar> paragraph;
  int sizeHere = runs.front().size;
  const auto finishParagraph = [&] {
    std::u32string codes;
    std::vector<float> advances;
    for (const StyledChar& c : paragraph) {
      codes.push_back(c.code);
      advances.push_back(metrics.Advance(c.code, c.size));
    }
    for (const auto& [begin, end] : BreakLines(codes, advances, maxWidth)) {
      AddLine(paragraph, begin, end, sizeHere, lineSpacing, metrics, out);
    }
    paragraph.clear();
  };
  for (const PixelRun& run : runs) {
    for (char32_t code : run.text) {
      if (code == U'\r') continue;
      if (code == U'\n') {
        // sizeHere matters only for a line without characters, which takes the size of the run
        // holding its '\n'.
        if (paragraph.empty()) sizeHere = run.size;
        finishParagraph();
        sizeHere = run.size;
        continue;
      }
      if (paragraph.empty()) sizeHere = run.size;
      paragraph.push_back({code, run.size});
    }
  }
  // Text after the last '\n' has no terminator of its own; "a\n" therefore gives two lines, the
  // second empty.
  finishParagraph();
  return out;
}

}  // namespace engine
