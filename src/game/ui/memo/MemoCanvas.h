#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "game/ui/memo/MemoTask.h"

namespace App::scripts::UI {

// The pixels of the memo page on display and the pen that draws on them.
// Points come in drawing-area units (origin at the area's lower-left corner)
// and land on the picture at `pixelsPerUnit`; the pen is a square block
// whose side grows with the picture's width, so a line looks as thick at
// every window size.
class MemoCanvas {
 public:
  MemoCanvas(int width, int height, float pixelsPerUnit);

  int width() const { return picture_->width(); }
  int height() const { return picture_->height(); }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::shared_ptr<engine::Picture>& picture() const { return picture_; }
  // The pen's block side in pixels: 8 for a 1920-pixel-wide picture, never less than one.
  int penBlock() const;

  // The page's empty colour: its own backdrop shows through.
  void Clear();
  // One segment of a stroke; false when it is too short to draw. The first
  // segment of a stroke always draws: a tap leaves a dot.
  bool LineTo(engine::Vec2 start, engine::Vec2 end, engine::Color color, bool isFirst);
  // Draws one history entry over what is there (a clear marker empties the page).
  void Apply(const MemoTask& task, engine::Color color);

  static constexpr engine::Color kEmpty{1.0f, 1.0f, 1.0f, 0.0f};

 private:
  struct Pen;

  std::shared_ptr<engine::Picture> picture_;
  float pixelsPerUnit_;
};

}  // namespace App::scripts::UI
