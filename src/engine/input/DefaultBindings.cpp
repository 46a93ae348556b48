/*
 * Gives each action one key and one pad button; binding the same name twice adds a control, so
 * either one triggers the action.
 */
#include "engine/input/DefaultBindings.h"

#include "engine/input/Input.h"

namespace engine {

void BindDefaultActions(Input& input) {
  input.BindAction("A", Key::Z);
  input.BindAction("A", GamepadButton::A);
  input.BindAction("B", Key::X);
  input.BindAction("B", GamepadButton::B);
  input.BindAction("Pause", Key::Escape);
  input.BindAction("Pause", GamepadButton::Start);
  input.BindAction("Item", Key::Q);
  input.BindAction("Item", GamepadButton::Y);
  input.BindAction("Hint", Key::H);
  input.BindAction("Hint", GamepadButton::Back);
}

}  // namespace engine
