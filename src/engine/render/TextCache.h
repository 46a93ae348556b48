#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/FontSet.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How far into the free space an aligned block sits: 0 at the start, 1 at the end.
constexpr float AlignmentFactor(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}
constexpr float AlignmentFactor(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

// Everything that changes a text's pixels. Colour and vertical placement do
// not: they are applied when the finished texture is drawn.
struct TextRequest {
  std::string text;  // UTF-8, with <size=N> tags when richText
  FontStyle style = FontStyle::Regular;
  float size = 36.0f;  // canvas pixels
  float scale = 1.0f;  // window pixels per canvas pixel
  int wrapWidth = 0;   // window pixels; 0 = no wrapping
  HorizontalAlign align = HorizontalAlign::Left;
  float lineSpacing = 1.0f;
  bool richText = true;

  bool operator==(const TextRequest&) const = default;
};

struct TextImage {
  Texture texture;  // empty for a text with nothing visible
  int width = 0;
  int height = 0;
  std::uint64_t lastUsed = 0;
};

// Finished text textures, one per distinct request, so a text that does not
// change costs one plain copy per frame.
//
// A new text is composed on the CPU from cached glyph bitmaps into one
// surface and uploaded as a single texture. Drawing every glyph from a glyph
// atlas each frame instead would cost a copy per character every frame
// (hundreds for a message window, which the software renderer feels), while
// composing costs one pass when the text first appears: with its glyphs
// already rasterised that is a fraction of a millisecond (see
// bench/render_bench.cpp), and Prewarm rasterises a text's glyphs ahead.
// Entries unused for a few seconds are dropped.
class TextCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 300;

  TextCache(RenderDeviceRef device, FontSet& fonts);

  // The texture for this request, composed now if it is not cached. Null when
  // the font is unusable.
  const TextImage* Get(const TextRequest& request);
  // Rasterises the glyphs of `text` at `size` canvas pixels and this scale.
  void Prewarm(std::string_view text, FontStyle style, float size, float scale);
  // Ends a frame: forgets textures unused for kKeepFrames frames.
  void EndFrame();
  // The scale of every cached text changed: nothing cached is of use.
  void Clear();

  std::size_t size() const { return entries_.size(); }
  // How many texts were composed so far (a cache miss each).
  std::size_t composed() const { return composed_; }
  GlyphCache& glyphs(FontStyle style);

 private:
  struct RequestHash {
    std::size_t operator()(const TextRequest& r) const;
  };
  TextImage Compose(const TextRequest& request);

  RenderDeviceRef device_;
  FontSet& fonts_;
  GlyphCache regular_;
  GlyphCache bold_;
  std::unordered_map<TextRequest, TextImage, RequestHash> entries_;
  std::uint64_t frame_ = 0;
  std::size_t composed_ = 0;
};

}  // namespace engine
