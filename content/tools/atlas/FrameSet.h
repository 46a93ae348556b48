#pragma once
#include <map>
#include <string>
#include <vector>

#include "Palette.h"

namespace tinkerlight::atlas {

// One picture of an atlas, still unplaced: colours row by row, top row first.
struct Frame {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width * height entries
  double pivotX = 0.5;       // 0..1 of the width, from the left
  double pivotY = 0.5;       // 0..1 of the height, from the bottom
  std::string file;
  int line = 0;

  Rgba At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// The frames of one atlas in authored order, findable by name.
class FrameSet {
 public:
  // False (and nothing added) when the name is taken.
  bool Add(Frame frame);
  const Frame* Find(const std::string& name) const;
  const std::vector<Frame>& frames() const { return frames_; }
  bool empty() const { return frames_.empty(); }

 private:
  std::vector<Frame> frames_;
  std::map<std::string, std::size_t> index_;
};

Frame FlippedHorizontally(const Frame& source);

}  // namespace tinkerlight::atlas
