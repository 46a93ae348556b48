/*
 * Creates a software joystick in SDL and passes its state changes on to Input as ordinary
 * controller events. A setter stores the new state in SDL and then calls Deliver, which makes SDL
 * produce the events and drains them into Input before the setter returns. Plugging in and
 * unplugging go through Deliver too, so the Input given to PlugIn must outlive the pad.
 */
#include "engine/input/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr const char* kName = "Tinkerlight Virtual Pad";

// Clamping first keeps the product within Sint16. Full travel left gives -32767, and 0.5 gives
// 16383.5, which rounds to 16384.
Sint16 AxisValue(float value) {
  return static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX));
}

// Detaching takes a device index, and indices shift as other pads come and go, so the index is
// looked up afresh from the lasting instance id.
int DeviceIndexOf(SDL_JoystickID id) {
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == id) return index;
  }
  return -1;
}

}  // namespace

std::unique_ptr<VirtualGamepad> VirtualGamepad::PlugIn(Input& input, std::string* error) {
  const auto fail = [error](const char* what) {
    if (error != nullptr) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  // Counted by SDL: the runtime's own start of the pads later, or before, is not disturbed.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return fail("no game controller support");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = kName;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
  if (joystick == nullptr) {
    // Undoes just the steps that succeeded: the device is detached only if it was attached, and
    // the subsystem start is balanced by one quit.
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return fail("cannot plug in a virtual gamepad");
  }
  // The constructor is private, so std::make_unique could not reach it.
  std::unique_ptr<VirtualGamepad> pad(new VirtualGamepad(input, SDL_JoystickInstanceID(joystick)));
  // Hands Input the event for the new device now, before the caller sets a first button or stick.
  pad->Deliver();
  return pad;
}

VirtualGamepad::VirtualGamepad(Input& input, int instanceId) : input_(input), instanceId_(instanceId) {}

VirtualGamepad::~VirtualGamepad() {
  // SDL_JoystickFromInstanceID finds only open joysticks. The handle opened in PlugIn therefore
  // has to stay open until here, as the setters look it up the same way.
  SDL_JoystickClose(SDL_JoystickFromInstanceID(instanceId_));
  const int device = DeviceIndexOf(instanceId_);
  if (device >= 0) SDL_JoystickDetachVirtual(device);
  // Input closes its handle on the removal before SDL's pads may stop.
  Deliver();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualGamepad::SetButton(GamepadButton button, bool down) {
  // The virtual device's buttons are numbered as SDL's controller buttons, which ours follow.
  SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(instanceId_), static_cast<int>(button),
                               down ? SDL_PRESSED : SDL_RELEASED);
  Deliver();
}

void VirtualGamepad::SetLeftStick(Vec2 stick) {
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(instanceId_);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, AxisValue(stick.x));
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, AxisValue(stick.y));
  Deliver();
}

void VirtualGamepad::Deliver() {
  SDL_JoystickUpdate();
  std::array<SDL_Event, 16> events{};
  for (;;) {
    // SDL_GETEVENT removes what it returns, so no event is handled twice; events outside this
    // range stay queued.
    const int count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT, SDL_JOYAXISMOTION,
                                     SDL_CONTROLLERSENSORUPDATE);
    for (int i = 0; i < count; ++i) input_.HandleEvent(events[static_cast<std::size_t>(i)]);
    // A batch that is not full means the queue held no more. With 20 events waiting, the passes
    // take 16 and then 4; an error, reported as a negative count, ends the loop as well.
    if (count < static_cast<int>(events.size())) return;
  }
}

}  // namespace engine
