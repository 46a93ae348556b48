#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FrameSet.h"
#include "Palette.h"
#include "Storyboard.h"

namespace tinkerlight::movie {

// Draws the movie's pictures from its storyboard with the game's own sprites
// (and the console's letters), as RGB24 rows from the top.
class MovieFrame {
 public:
  MovieFrame(const Storyboard& board, const atlas::FrameSet& art, const atlas::Palette& palette);

  // The first picture the storyboard names that the art lacks, if any.
  std::optional<std::string> MissingPicture() const;
  int Count() const;
  void Render(int index, std::vector<std::uint8_t>& rgb) const;

 private:
  struct Canvas;

  void DrawElement(Canvas& canvas, const Shot& shot, const Element& element, double t) const;
  void DrawTiles(Canvas& canvas, const Element& element) const;
  void DrawSprite(Canvas& canvas, const Shot& shot, const Element& element, double t) const;
  void DrawConsole(Canvas& canvas, const Element& element, double t) const;
  void DrawTitle(Canvas& canvas, const Element& element) const;
  // Letters of `text` from (x, y), each art pixel `scale` pixels; returns the width drawn.
  int DrawText(Canvas& canvas, const std::string& text, int x, int y, int scale, atlas::Rgba colour) const;
  const atlas::Frame* Glyph(char letter) const;

  const Storyboard& board_;
  const atlas::FrameSet& art_;
  const atlas::Palette& palette_;
};

}  // namespace tinkerlight::movie
