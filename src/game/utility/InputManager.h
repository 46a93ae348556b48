#pragma once

namespace Assets::Brindle::Input {

// Requires the running engine::Input service.
class InputManager {
 public:
  // The screen was tapped or clicked (the primary pointer went down) or Space
  // went down, in this frame; held keys and touches do not count.
  static bool IsTouch();
};

}  // namespace Assets::Brindle::Input
