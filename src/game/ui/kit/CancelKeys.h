#pragma once

namespace engine {
class Input;
}

namespace App::scripts::UI {

// The keys that answer a question with its safe choice and close only the
// question: Escape, the keyboard's B (X), the gamepad's B, and its Start,
// which is the pad's Escape. Callers ask engine::InputOwner first whether
// the keys are theirs.
bool IsCancelDown(const engine::Input& input);

}  // namespace App::scripts::UI
