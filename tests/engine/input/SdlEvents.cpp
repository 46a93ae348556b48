/*
 * Builds single SDL events by hand so that input tests need no window or device. Each function
 * fills the union member that belongs to its event type and returns the event by value, without
 * touching SDL's queue.
 */
#include "SdlEvents.h"

namespace input_test {

SDL_Event KeyEvent(SDL_Keycode key, bool down, Uint16 mod, bool repeat) {
  SDL_Event e{};
  // The type and the state field both tell down from up, so they are set together and cannot
  // disagree. Only the keycode and modifiers of the keysym are filled in, not the scancode.
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event MouseButton(int x, int y, bool down, Uint32 which, Uint8 button) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event FingerEvent(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  // The caller picks down, motion or up through type; the coordinates are passed on unscaled.
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.windowID = 0;
  return e;
}

SDL_Event ControllerButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event ControllerAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

SDL_Event ControllerDevice(Uint32 type, Sint32 which) {
  SDL_Event e{};
  e.type = type;
  // SDL reads this field as a device index when a controller is added, but as an instance id when
  // it is removed.
  e.cdevice.which = which;
  return e;
}

}  // namespace input_test
