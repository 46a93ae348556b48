#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/GamepadButton.h"

namespace engine {

class Input;

// A gamepad made in software, SDL's virtual joystick, plugged in as a game
// controller like any other pad: SDL maps it and reports it, and Input opens
// and reads it through its controller events. Scripts press it. Each change is
// handed from SDL to Input at once, so it is seen in the frame it was made in,
// as a real pad's events polled at the start of that frame would be.
class VirtualGamepad {
 public:
  // Plugs one in; null, with SDL's reason in *error, when SDL cannot.
  static std::unique_ptr<VirtualGamepad> PlugIn(Input& input, std::string* error);
  // Unplugs it: what it held reads as let go.
  ~VirtualGamepad();
  VirtualGamepad(const VirtualGamepad&) = delete;
  VirtualGamepad& operator=(const VirtualGamepad&) = delete;

  void SetButton(GamepadButton button, bool down);
  // x right, y down, each -1..1, as a pad reports its stick.
  void SetLeftStick(Vec2 stick);

 private:
  VirtualGamepad(Input& input, int instanceId);
  // Lets SDL turn the virtual device's new state into events and gives Input
  // every pad event waiting, in order.
  void Deliver();

  Input& input_;
  // SDL's id of the joystick, which this pad keeps open.
  int instanceId_;
};

}  // namespace engine
