#pragma once

namespace engine {

// Buttons by their place on an Xbox-style pad: A is the bottom face button,
// B the right one, X the left one, Y the top one, whatever the pad prints on them.
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

}  // namespace engine
