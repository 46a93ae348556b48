#pragma once

namespace engine {

// The kinds of device a player plays with, for prompts that name the right
// button: keyboard keys, a gamepad's buttons, or the pointer (mouse or finger)
// on the on-screen pad.
enum class InputDevice { Keyboard, Gamepad, Pointer };

}  // namespace engine
