/*
 * Keeps one record per pad, looked up by instance id and created on first use, and merges the
 * records into one button latch or one stick when read. Connect and Disconnect manage the SDL
 * handles, while button and stick calls touch only the record, so a pad without a device works the
 * same way. An unplugged record stays until EndOfFrame so that its releases can still be read.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/StickDeadZone.h"

namespace engine {

Gamepads::~Gamepads() {
  for (Pad& pad : pads_) {
    if (pad.device != nullptr) SDL_GameControllerClose(pad.device);
  }
}

Gamepads::Pad& Gamepads::PadFor(int id) {
  // Unplugged records are skipped, so input for the same id later in the frame starts a fresh
  // record instead of landing in one about to be erased.
  const auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id && !p.unplugged; });
  if (it != pads_.end()) return *it;
  // Growing the vector can move the pads, so a reference from an earlier PadFor call must not be
  // kept across this one.
  Pad& pad = pads_.emplace_back();
  pad.id = id;
  return pad;
}

void Gamepads::Connect(int deviceIndex) {
  if (deviceIndex < 0 || deviceIndex >= SDL_NumJoysticks()) {
    Log::Warnf("[Input] gamepad {} was announced but is not there", deviceIndex);
    return;
  }
  if (!SDL_IsGameController(deviceIndex)) {
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    Log::Infof("[Input] \"{}\" has no controller mapping; add one to content/input/gamecontrollerdb.txt",
               name != nullptr ? name : "joystick");
    return;
  }
  SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
  if (device == nullptr) {
    Log::Warnf("[Input] cannot open gamepad {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device));
  Pad& pad = PadFor(id);
  // A record can exist before its device does, because button and stick calls create it too; only
  // one that already has a device marks a repeat.
  if (pad.device != nullptr) {
    SDL_GameControllerClose(device);  // announced twice; SDL counted a second open
    return;
  }
  pad.device = device;
  const char* name = SDL_GameControllerName(device);
  Log::Infof("[Input] gamepad connected: {}", name != nullptr ? name : "unnamed");
}

void Gamepads::Release(Pad& pad) {
  for (ButtonLatch& b : pad.buttons) LatchUp(b);
  // The stick has no latch, so unlike the buttons it is reset at once.
  pad.stick = {};
}

void Gamepads::Disconnect(int instanceId) {
  const auto it = std::find_if(pads_.begin(), pads_.end(),
                               [instanceId](const Pad& p) { return p.id == instanceId && !p.unplugged; });
  if (it == pads_.end()) return;
  if (it->device != nullptr) {
    const char* name = SDL_GameControllerName(it->device);
    Log::Infof("[Input] gamepad disconnected: {}", name != nullptr ? name : "unnamed");
    SDL_GameControllerClose(it->device);
    it->device = nullptr;
  }
  // Buttons held on the pad read as let go this frame; the pad is dropped at its end.
  Release(*it);
  it->unplugged = true;
}

void Gamepads::Button(int pad, GamepadButton button, bool down) {
  ButtonLatch& latch = PadFor(pad).buttons[static_cast<std::size_t>(button)];
  if (down) {
    LatchDown(latch);
  } else {
    LatchUp(latch);
  }
}

void Gamepads::LeftStickX(int pad, float value) { PadFor(pad).stick.x = std::clamp(value, -1.0f, 1.0f); }
void Gamepads::LeftStickY(int pad, float value) { PadFor(pad).stick.y = std::clamp(value, -1.0f, 1.0f); }

void Gamepads::EndOfFrame() {
  std::erase_if(pads_, [](const Pad& p) { return p.unplugged; });
  for (Pad& pad : pads_) {
    for (ButtonLatch& b : pad.buttons) ClearLatch(b);
  }
}

// Fields are merged one by one, so if one pad holds A while another lets it go, held and released
// are both true.
ButtonLatch Gamepads::button(GamepadButton button) const {
  ButtonLatch all;
  for (const Pad& pad : pads_) {
    const ButtonLatch& b = pad.buttons[static_cast<std::size_t>(button)];
    all.held = all.held || b.held;
    all.pressed = all.pressed || b.pressed;
    all.released = all.released || b.released;
  }
  return all;
}

Vec2 Gamepads::leftStick(float deadZone) const {
  Vec2 strongest;
  for (const Pad& pad : pads_) {
    const Vec2 stick = ApplyStickDeadZone(pad.stick, deadZone);
    // The comparison comes after the dead zone, and a tie keeps the earlier pad.
    if (stick.SquaredLength() > strongest.SquaredLength()) strongest = stick;
  }
  return strongest;
}

int Gamepads::connectedCount() const {
  // The injected pad has no device and is not counted.
  return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.device != nullptr; }));
}

}  // namespace engine
