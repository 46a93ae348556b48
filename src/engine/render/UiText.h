#pragma once
#include <string>

#include "engine/render/TextCache.h"
#include "engine/render/UiGraphic.h"

namespace engine {

// A UTF-8 text in its rectangle: wrapped to the rectangle's width (with the
// Japanese line-breaking rules) unless wrapping is off, broken at "\n",
// aligned horizontally and vertically, and sized in canvas pixels, with
// <size=N>...</size> changing the size of a part. It is rendered at the
// window's own resolution and cached, so an unchanged text costs one copy a
// frame and a colour change costs nothing more. Text that does not fit
// spills out of the rectangle rather than being cut.
class UiText : public UiGraphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float canvasPixels) { fontSize_ = canvasPixels; }
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle style) { fontStyle_ = style; }
  HorizontalAlign horizontalAlign() const { return horizontal_; }
  VerticalAlign verticalAlign() const { return vertical_; }
  void setAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
  }
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { wrap_ = wrap; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
  bool richText() const { return richText_; }
  void setRichText(bool rich) { richText_ = rich; }

  // What this text asks of the cache when drawn in `frame` at `uiScale`.
  TextRequest RequestFor(const UiFrame& frame, float uiScale) const;
  void Draw(UiDrawContext& context, const UiPlacement& placement) override;

 private:
  std::string text_;
  float fontSize_ = 36.0f;
  FontStyle fontStyle_ = FontStyle::Regular;
  HorizontalAlign horizontal_ = HorizontalAlign::Left;
  VerticalAlign vertical_ = VerticalAlign::Top;
  bool wrap_ = true;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
};

}  // namespace engine
