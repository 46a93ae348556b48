#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/world/SpriteData.h"

namespace App::scripts::Anim2D {

// An authored animation: shared, read-only data that components point to.
struct Anim2DUserData {
  std::vector<SpriteData> SpriteDataList_;
  // After the last frame: restart at frame 0, or stay on the last frame.
  bool IsLoop_ = false;
  // The atlas the frames belong to: the display that plays them must show it.
  std::string Atlas_;
};

// Null stands for "no asset".
using Anim2DUserDataRef = std::shared_ptr<const Anim2DUserData>;

}  // namespace App::scripts::Anim2D
