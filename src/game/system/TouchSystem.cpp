/*
 * Turns the input's pointer list into one position per call, carrying the followed id and the last
 * finger position from one call to the next. The mouse path changes neither of them.
 */
#include "game/system/TouchSystem.h"

#include "engine/input/Input.h"

namespace App::scripts::System {
namespace {

const engine::PointerState* FirstFinger(const engine::Input& input) {
  for (const engine::PointerState& pointer : input.pointers()) {
    if (!pointer.isMouse() && pointer.held) return &pointer;
  }
  return nullptr;
}

}  // namespace

engine::Vec2 TouchSystem::GetPosition() {
  const engine::Input& input = engine::Input::Current();
  if (!input.touchAvailable()) {
    const engine::PointerState* mouse = input.FindPointer(engine::PointerState::kMouseId);
    return mouse != nullptr ? mouse->position : engine::Vec2{_pos.x, _pos.y};
  }
  const engine::PointerState* finger = nullptr;
  if (_fingerId == kNoFinger) {
    finger = FirstFinger(input);
  } else if (const engine::PointerState* followed = input.FindPointer(_fingerId); followed && followed->held) {
    finger = followed;
  }
  // A lift ends the follow for this call even while another finger is held: if 3 was followed and
  // lifts while 5 stays down, 3's last position is returned and the next call takes 5.
  if (finger == nullptr) {
    _fingerId = kNoFinger;
    return {_pos.x, _pos.y};
  }
  _fingerId = finger->id;
  _pos = engine::Vec3(finger->position);
  return finger->position;
}

void TouchSystem::Follow(int pointerId) { _fingerId = pointerId; }

void TouchSystem::Clear() {
  _fingerId = kNoFinger;
  _pos = {};
}

}  // namespace App::scripts::System
