#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace DebugCustom {

// A member's value as the inspector reads it. Members of a type it cannot
// edit read as Unshown: they are listed but never written.
struct Unshown {
  std::string text;
  bool operator==(const Unshown&) const = default;
};
using DebugValue = std::variant<bool, int, float, std::string, Unshown>;

// The value as a text field and a slider's value label show it.
std::string TextOf(const DebugValue& value);
// What typing `text` into a field showing `current` writes: a whole number
// for an int, a decimal number for a float, the text itself for a string;
// nothing when the text does not parse or the type is not written.
std::optional<DebugValue> ParseLike(const DebugValue& current, std::string_view text);
// What a slider at `position` writes: the whole-number part for an int, the
// position for a float; nothing for other types.
std::optional<DebugValue> SliderValueLike(const DebugValue& current, float position);
// Where a slider stands for a value (0 for a value that is no number).
float SliderPositionOf(const DebugValue& value);

}  // namespace DebugCustom
