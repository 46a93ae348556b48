/*
 * Converts pad buttons to script names and back through one table, where an entry's position is
 * the enum value.
 */
#include "engine/input/GamepadButton.h"

#include <array>

#include "engine/input/NameMatch.h"

namespace engine {
namespace {

// In enumeration order.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {
    "A",  "B",    "X",    "Y",    "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "Up", "Down", "Left", "Right"};

}  // namespace

std::string_view GamepadButtonName(GamepadButton button) {
  const int index = static_cast<int>(button);
  // Count, 15, is also out of range and gives "?".
  if (index < 0 || index >= kGamepadButtonCount) return "?";
  return kButtonNames[static_cast<std::size_t>(index)];
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  // "up" matches entry 11 and returns DPadUp; "?" is in no entry and gives nullopt.
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    if (SameIgnoringCase(kButtonNames[static_cast<std::size_t>(i)], name)) return static_cast<GamepadButton>(i);
  }
  return std::nullopt;
}

}  // namespace engine
