#pragma once
#include <optional>
#include <string_view>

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

// The name scripts use: "A", "Start", "LeftShoulder", and for the d-pad "Up",
// "Down", "Left", "Right".
std::string_view GamepadButtonName(GamepadButton button);
// Case-insensitive inverse of GamepadButtonName.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

}  // namespace engine
