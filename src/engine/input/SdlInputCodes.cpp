/*
 * Translates SDL's key and controller button codes into the engine's own enumerations, giving
 * nothing for codes that have no counterpart. Letters, digits and function keys are mapped by
 * arithmetic on contiguous runs, the other keys by a switch, and buttons by a plain cast guarded
 * by a bound.
 */
#include "engine/input/SdlInputCodes.h"

namespace engine {
namespace {

// Steps through an enumeration by distance, which is right only while both sides number the run
// without gaps: SDLK_F5 lies 4 after SDLK_F1 and so gives Key::F5.
template <class E>
E Offset(E first, int by) {
  return static_cast<E>(static_cast<int>(first) + by);
}

std::optional<Key> NamedKeyFromSdl(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    // The keypad's Enter, period and minus share a key with their main-block twins, so callers
    // cannot tell the two apart.
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD:
      return Key::Period;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::Minus;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
  // SDL's letter keycodes are the lowercase characters, whether or not Shift is held.
  if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Num0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
  return NamedKeyFromSdl(code);
}

std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button) {
  // SDL numbers the buttons we know in the same order; the rest (paddles,
  // touchpad, ...) the game does not use.
  static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1 == kGamepadButtonCount);
  // Uint8 has no negative values, so the upper bound alone keeps the cast within the enumeration.
  if (button >= kGamepadButtonCount) return std::nullopt;
  return static_cast<GamepadButton>(button);
}

}  // namespace engine
