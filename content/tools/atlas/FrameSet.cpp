/*
 * Stores frames in authored order beside a map from name to position, and makes mirrored copies of
 * single frames.
 */
#include "FrameSet.h"

namespace tinkerlight::atlas {

bool FrameSet::Add(Frame frame) {
  if (index_.contains(frame.name)) return false;
  // The size before the push is the new frame's position, and the name must be copied before the
  // frame is moved away.
  index_.emplace(frame.name, frames_.size());
  frames_.push_back(std::move(frame));
  return true;
}

// The pointer leads into the vector, so a later Add may invalidate it.
const Frame* FrameSet::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &frames_[it->second];
}

Frame FlippedHorizontally(const Frame& source) {
  Frame flipped = source;
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x)
      flipped
          .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(x)] =
          source.At(source.width - 1 - x, y);
  // The pivot mirrors with the picture: 0.25 becomes 0.75. The name stays the source's.
  flipped.pivotX = 1.0 - source.pivotX;
  return flipped;
}

}  // namespace tinkerlight::atlas
