#pragma once
#include <string>

namespace App::scripts::Anim2D {

// One frame of an animation: a frame name of the atlas shown by the sprite
// display that plays it, and how long it stays before the playback scale.
struct SpriteData {
  std::string Sprite_;
  float Interval_ = 0.1f;
};

}  // namespace App::scripts::Anim2D
