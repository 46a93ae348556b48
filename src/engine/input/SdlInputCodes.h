#pragma once
#include <SDL.h>

#include <optional>

#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

namespace engine {

// Keys follow the key's label in the player's layout (SDL keycodes), so the
// letters typed into the console are the letters printed on the keyboard.
std::optional<Key> KeyFromSdl(SDL_Keycode code);
std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button);

}  // namespace engine
