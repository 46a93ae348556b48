/*
 * Checks which device Input reports as the last one used. Only a deliberate act switches it: a
 * fresh key press, a pad button, a stick beyond its dead zone, a click or a touch. Releases, key
 * repeats, plain mouse movement and small stick drift leave the answer as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdlEvents.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::InputDevice;
using namespace input_test;

namespace {

// One row of the script: the events to send and the device expected once they have all been
// handled.
struct Step {
  std::string what;
  std::vector<SDL_Event> events;
  InputDevice expected;
};

// Each step's events follow the previous steps', as a player switching devices.
TEST(LastDeviceTest, PromptsFollowTheDeviceThatActedLast) {
  // Order matters, since a row that expects no change proves something only if the row before left
  // a different device. The two stick rows show the threshold: 2000 is about 0.06 of full tilt and
  // 30000 about 0.92.
  const std::vector<Step> steps{
      {"nothing yet", {}, InputDevice::Pointer},
      {"a key goes down", {KeyEvent(SDLK_z, true)}, InputDevice::Keyboard},
      {"a mouse move alone", {MouseMotion(10, 10)}, InputDevice::Keyboard},
      {"a pad button goes down", {ControllerButton(0, SDL_CONTROLLER_BUTTON_A, true)}, InputDevice::Gamepad},
      {"a key going up", {KeyEvent(SDLK_z, false)}, InputDevice::Gamepad},
      {"a mouse click", {MouseButton(10, 10, true)}, InputDevice::Pointer},
      {"a stick inside its dead zone", {ControllerAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 2000)}, InputDevice::Pointer},
      {"a stick leaning", {ControllerAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 30000)}, InputDevice::Gamepad},
      {"a finger", {FingerEvent(SDL_FINGERDOWN, 7, 1, 0.5f, 0.5f)}, InputDevice::Pointer},
      {"a repeated key", {KeyEvent(SDLK_x, true, KMOD_NONE, true)}, InputDevice::Pointer},
  };
  // One Input serves all the steps, so each starts from the device the last one left.
  Input input;
  for (const Step& step : steps) {
    for (const SDL_Event& event : step.events) input.HandleEvent(event);
    EXPECT_EQ(input.lastDevice(), step.expected) << step.what;
  }
}

TEST(LastDeviceTest, InjectedInputCountsLikeTheDevices) {
  Input input;
  input.InjectKey(engine::Key::X, true);
  EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
  // 0.9 is well outside the dead zone; a small lean would not switch the device.
  input.InjectLeftStick({0.9f, 0.0f});
  EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
  input.InjectMouseButton(true, {5.0f, 5.0f});
  EXPECT_EQ(input.lastDevice(), InputDevice::Pointer);
  input.InjectGamepadButton(engine::GamepadButton::B, true);
  EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
}

}  // namespace
