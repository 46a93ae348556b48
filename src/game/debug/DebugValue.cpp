/*
 * Turns inspector values into text and slider positions, and typed text or slider moves back into
 * values. The type held by the current value decides the type of the result, so an edit never
 * changes a member's type. An empty optional means that nothing is to be written, which is what a
 * bool or an Unshown gets from ParseLike and SliderValueLike.
 */
#include "game/debug/DebugValue.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace DebugCustom {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The whole text must be the number: "12abc" and "" leave the member as it is.
std::optional<int> ParseInt(std::string_view text) {
  const std::string whole(text);
  if (whole.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(whole.c_str(), &end, 10);
  // The end check rejects trailing characters, but strtol skips leading spaces, so " 12" gives 12.
  // Where long has 64 bits the range test stops 3000000000; where it has 32, strtol clamps and
  // only errno tells.
  if (end != whole.c_str() + whole.size() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view text) {
  const std::string whole(text);
  if (whole.empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(whole.c_str(), &end);
  // An overflow such as "1e39" becomes infinity, and strtof also reads "inf" and "nan"; the finite
  // test turns them away.
  if (end != whole.c_str() + whole.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string TextOf(const DebugValue& value) {
  return std::visit(Overloaded{[](bool v) { return std::string(v ? "True" : "False"); },
                               [](int v) { return std::to_string(v); }, [](float v) { return fmt::format("{}", v); },
                               [](const std::string& v) { return v; }, [](const Unshown& v) { return v.text; }},
                    value);
}

std::optional<DebugValue> ParseLike(const DebugValue& current, std::string_view text) {
  if (std::holds_alternative<int>(current)) {
    if (auto parsed = ParseInt(text)) return DebugValue(*parsed);
    return std::nullopt;
  }
  if (std::holds_alternative<float>(current)) {
    if (auto parsed = ParseFloat(text)) return DebugValue(*parsed);
    return std::nullopt;
  }
  if (std::holds_alternative<std::string>(current)) return DebugValue(std::string(text));
  return std::nullopt;
}

std::optional<DebugValue> SliderValueLike(const DebugValue& current, float position) {
  // Cuts toward zero: 2.9 writes 2 and -2.9 writes -2.
  if (std::holds_alternative<int>(current)) return DebugValue(static_cast<int>(std::trunc(position)));
  if (std::holds_alternative<float>(current)) return DebugValue(position);
  return std::nullopt;
}

float SliderPositionOf(const DebugValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
  if (const float* decimal = std::get_if<float>(&value)) return *decimal;
  return 0.0f;
}

}  // namespace DebugCustom
