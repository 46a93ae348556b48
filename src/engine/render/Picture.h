#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pixels the game paints itself (the memo pad's page, a movie's frame), shown by a UiImage.
// Coordinates have their origin at the lower-left corner, y up; writes
// outside the picture are ignored. The image uploads it again whenever the
// revision has changed.
class Picture {
 public:
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t revision() const { return revision_; }

  void Fill(Color color);
  void FillRect(int x, int y, int w, int h, Color color);
  void SetPixel(int x, int y, Color color) { FillRect(x, y, 1, 1, color); }
  Color GetPixel(int x, int y) const;
  // Takes a whole picture at once (a video's frame): ARGB8888 rows from the
  // top, width * height of them; one of another size is ignored.
  void ReplaceRows(std::span<const std::uint32_t> rowsFromTop);

  // ARGB8888 rows from the top, for the upload.
  const std::uint32_t* rowsFromTop() const { return pixels_.data(); }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t revision_ = 1;
};

}  // namespace engine
