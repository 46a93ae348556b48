#pragma once
#include <SDL.h>

// Hand-made SDL events, as the runtime would forward them to Input.
namespace input_test {

SDL_Event KeyEvent(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false);
SDL_Event MouseMotion(int x, int y, Uint32 which = 0);
SDL_Event MouseButton(int x, int y, bool down, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT);
// x and y in 0..1 of the window, as SDL reports fingers.
SDL_Event FingerEvent(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y);
SDL_Event ControllerButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down);
SDL_Event ControllerAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value);
SDL_Event ControllerDevice(Uint32 type, Sint32 which);

}  // namespace input_test
