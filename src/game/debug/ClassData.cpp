/*
 * Picks the control for an inspected member and turns edits into writes, using the type of the
 * live value to interpret the input.
 */
#include "game/debug/ClassData.h"

#include <variant>

namespace DebugCustom {

ControlKind MemberData::Control() const {
  // Tested first, so a bool stays a toggle even with a slider attribute.
  if (std::holds_alternative<bool>(Get())) return ControlKind::Toggle;
  return Attribute.IsSlider ? ControlKind::Slider : ControlKind::ValueField;
}

bool MemberData::Write(const std::optional<DebugValue>& value) const {
  // No value means the input did not convert; the member then stays untouched.
  if (!value || !Set) return false;
  Set(*value);
  return true;
}

bool MemberData::WriteText(std::string_view text) const { return Write(ParseLike(Get(), text)); }

bool MemberData::WriteSlider(float position) const { return Write(SliderValueLike(Get(), position)); }

bool MemberData::WriteBool(bool value) const {
  if (!std::holds_alternative<bool>(Get())) return false;
  return Write(DebugValue(value));
}

std::pair<float, float> MemberData::SliderRange() const {
  // An int range of 1 to 5 gives 1.0 to 5.0; other types read the float pair.
  if (std::holds_alternative<int>(Get())) {
    return {static_cast<float>(Attribute.IntMin), static_cast<float>(Attribute.IntMax)};
  }
  return {Attribute.FloatMin, Attribute.FloatMax};
}

}  // namespace DebugCustom
