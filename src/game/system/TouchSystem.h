#pragma once
#include "engine/core/Math.h"

namespace App::scripts::System {

// Follows one finger across frames, so a second finger on the screen (the A
// button under the other thumb) never takes over the stick. Positions are
// window pixels (top-left origin, y down). Needs the running engine::Input.
class TouchSystem {
 public:
  static constexpr int kNoFinger = -1;

  // The followed finger's position. Without touch support the mouse stands in;
  // with no finger followed the first finger on the screen is taken; once the
  // followed finger has lifted it is forgotten and its last position returned.
  engine::Vec2 GetPosition();
  // Follows this pointer from now on (the one that pressed the stick area).
  void Follow(int pointerId);
  // Forgets the finger and the remembered position.
  void Clear();

  int fingerId() const { return _fingerId; }

 private:
  int _fingerId = kNoFinger;
  engine::Vec3 _pos{};
};

}  // namespace App::scripts::System
