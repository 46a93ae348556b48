/*
 * Joins two keyboard keys and two gamepad buttons in one test, so its callers agree on what
 * cancels.
 */
#include "game/ui/kit/CancelKeys.h"

#include "engine/input/Input.h"

namespace App::scripts::UI {

bool IsCancelDown(const engine::Input& input) {
  return input.GetKeyDown(engine::Key::Escape) || input.GetKeyDown(engine::Key::X) ||
         input.GetButtonDown(engine::GamepadButton::B) || input.GetButtonDown(engine::GamepadButton::Start);
}

}  // namespace App::scripts::UI
