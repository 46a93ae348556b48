#pragma once
#include <memory>

namespace engine {

class Atlas;
struct AtlasFrame;

using FrameId = int;
inline constexpr FrameId kNoFrame = -1;

// A picture to show: one frame of an atlas. Cheap to copy and to compare, so
// animations keep lists of them and swap them every frame. An empty sprite
// shows nothing.
struct Sprite {
  std::shared_ptr<const Atlas> atlas;
  FrameId frame = kNoFrame;

  explicit operator bool() const { return atlas != nullptr && frame != kNoFrame; }
  bool operator==(const Sprite& other) const { return atlas == other.atlas && frame == other.frame; }
  // The frame's rectangle and pivot; null for an empty sprite.
  const AtlasFrame* info() const;
};

}  // namespace engine
