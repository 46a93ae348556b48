#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The keyboard keys the game and its tools read. Letters come first and in
// order, so a letter's offset from Key::A is its place in the alphabet.
enum class Key {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Return,
  Backspace,
  Escape,
  Space,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Up,
  Down,
  Left,
  Right,
  Period,
  Minus,
  Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The name scripts and logs use: "A", "7", "F11", "Return", "LeftShift", ...
std::string_view KeyName(Key key);
// Case-insensitive inverse of KeyName.
std::optional<Key> KeyFromName(std::string_view name);
// 'A'..'Z' for a letter key, '\0' for any other.
char LetterOf(Key key);
std::optional<Key> KeyForLetter(char letter);

}  // namespace engine
