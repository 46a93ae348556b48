#pragma once

namespace engine {

class Button;

// Whether a control's button has the keys and the pad this step: it holds
// the shown highlight of the UI navigation and the step's input owner lets
// its window read keys.
bool HoldsKeyFocus(const Button& button);

}  // namespace engine
