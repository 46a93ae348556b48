/*
 * Reports a press that began in this frame, from the keyboard or the pointer.
 */
#include "game/utility/InputManager.h"

#include "engine/input/Input.h"

namespace Assets::Brindle::Input {

bool InputManager::IsTouch() {
  const engine::Input& input = engine::Input::Current();
  if (input.GetKeyDown(engine::Key::Space)) return true;
  const engine::PointerState* pointer = input.primaryPointer();
  // Having no primary pointer counts as no tap.
  return pointer != nullptr && pointer->pressed;
}

}  // namespace Assets::Brindle::Input
