/*
 * Converts keys to and from their names and letters through two tables that follow the order of
 * the Key enumeration. A key's integer value serves as its index: values 0 to 25 pick a letter and
 * the rest, less 26, pick a named key. KeyFromName has no table of its own but searches the output
 * of KeyName, so the two directions cannot drift apart. A key added to the enumeration needs its
 * name at the same place in the tables, or the names after it shift onto the wrong keys.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

#include "engine/input/NameMatch.h"

namespace engine {
namespace {

// The position in this string is the key's enumeration value, so LetterOf and KeyForLetter can
// index and search it directly.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Every key after Z, in enumeration order.
constexpr std::array<std::string_view, kKeyCount - kLetters.size()> kNamedKeys = {"0",
                                                                                  "1",
                                                                                  "2",
                                                                                  "3",
                                                                                  "4",
                                                                                  "5",
                                                                                  "6",
                                                                                  "7",
                                                                                  "8",
                                                                                  "9",
                                                                                  "F1",
                                                                                  "F2",
                                                                                  "F3",
                                                                                  "F4",
                                                                                  "F5",
                                                                                  "F6",
                                                                                  "F7",
                                                                                  "F8",
                                                                                  "F9",
                                                                                  "F10",
                                                                                  "F11",
                                                                                  "F12",
                                                                                  "Return",
                                                                                  "Backspace",
                                                                                  "Escape",
                                                                                  "Space",
                                                                                  "Tab",
                                                                                  "LeftShift",
                                                                                  "RightShift",
                                                                                  "LeftControl",
                                                                                  "RightControl",
                                                                                  "LeftAlt",
                                                                                  "RightAlt",
                                                                                  "Up",
                                                                                  "Down",
                                                                                  "Left",
                                                                                  "Right",
                                                                                  "Period",
                                                                                  "Minus"};

}  // namespace

static_assert(kNamedKeys.size() + kLetters.size() == kKeyCount, "every key has a name");

// Key::Num7 has value 33, so it reads kNamedKeys[33 - 26], which is "7"; Key::F11 has value 46 and
// reads entry 20, "F11".
std::string_view KeyName(Key key) {
  const int index = static_cast<int>(key);
  // Covers values cast from outside the enumeration as well as Key::Count itself, which would
  // index one past the last name.
  if (index < 0 || index >= kKeyCount) return "?";
  // A one-character view into kLetters, which has static storage, so the caller may keep the view.
  if (index < static_cast<int>(kLetters.size())) return kLetters.substr(static_cast<std::size_t>(index), 1);
  return kNamedKeys[static_cast<std::size_t>(index) - kLetters.size()];
}

// Tries the keys in enumeration order and compares whole names, so "f1" finds F1 and not F11, and
// "left" finds Left and not LeftShift. An empty name matches nothing because no key has an empty
// name. The loop stays within the valid range, so the "?" placeholder is never a candidate.
std::optional<Key> KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i) {
    if (SameIgnoringCase(KeyName(static_cast<Key>(i)), name)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

// The range check also turns away negative values, which the cast to std::size_t would otherwise
// make huge.
char LetterOf(Key key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < static_cast<int>(kLetters.size()) ? kLetters[static_cast<std::size_t>(index)] : '\0';
}

std::optional<Key> KeyForLetter(char letter) {
  // std::toupper is undefined for negative values other than EOF, and char may be signed, hence
  // the cast to unsigned char first.
  const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // The offset found is the enumeration value: 'q' becomes 'Q' at offset 16, which is Key::Q.
  // Digits, punctuation and '\0' are not in the string and give no key.
  const std::size_t index = kLetters.find(upper);
  if (index == std::string_view::npos) return std::nullopt;
  return static_cast<Key>(index);
}

}  // namespace engine
