#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/ButtonLatch.h"
#include "engine/input/GamepadButton.h"

// SDL's own opaque controller type, so this header does not pull in SDL.
struct _SDL_GameController;

namespace engine {

// The game controllers plugged in, and what their buttons and left sticks do
// this frame. Pads are told apart by SDL's joystick instance id; tests and
// scripts drive their own pad, kInjectedPad, without any device.
// Opening devices requires SDL_INIT_GAMECONTROLLER; destroy before SDL_Quit.
class Gamepads {
 public:
  static constexpr int kInjectedPad = -1;

  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // SDL_CONTROLLERDEVICEADDED names a device index, ...REMOVED an instance id.
  void Connect(int deviceIndex);
  void Disconnect(int instanceId);

  void Button(int pad, GamepadButton button, bool down);
  // Left stick in the pad's own convention: x right, y down, each -1..1.
  void LeftStickX(int pad, float value);
  void LeftStickY(int pad, float value);
  void EndOfFrame();

  // A button as one control over all pads: held while any pad holds it.
  ButtonLatch button(GamepadButton button) const;
  // The left stick pushed furthest, after the dead zone.
  Vec2 leftStick(float deadZone) const;
  int connectedCount() const;

 private:
  struct Pad {
    int id = kInjectedPad;
    _SDL_GameController* device = nullptr;
    std::array<ButtonLatch, kGamepadButtonCount> buttons{};
    Vec2 stick;
    bool unplugged = false;
  };

  Pad& PadFor(int id);
  static void Release(Pad& pad);

  std::vector<Pad> pads_;
};

}  // namespace engine
