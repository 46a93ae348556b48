/*
 * Turns latched keys, pads and pointers into axes, named actions and the last device used. A key
 * or button change goes into its own latch first and then to the action map, which asks back
 * through ControlHeld, so that order must hold. Axes are worked out on each read from the same
 * latches, with keys and d-pad taking precedence over the stick. EndOfFrame clears the press and
 * release marks, so it has to run after the frame's readers.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// An axis reads +1 from its positive controls and -1 from its negative ones;
// stickSign turns the pad's y-down stick into the axis' up-positive value.
struct Input::AxisSpec {
  std::string_view name;
  std::array<Key, 2> positiveKeys;
  std::array<Key, 2> negativeKeys;
  GamepadButton positivePad;
  GamepadButton negativePad;
  float Vec2::*stickComponent;
  float stickSign;
};

const Input::AxisSpec* Input::FindAxis(std::string_view name) {
  // Static storage keeps the returned pointers valid after the call.
  static const std::array<AxisSpec, 2> kAxes = {{
      {"Horizontal",
       {Key::Right, Key::D},
       {Key::Left, Key::A},
       GamepadButton::DPadRight,
       GamepadButton::DPadLeft,
       &Vec2::x,
       1.0f},
      {"Vertical",
       {Key::Up, Key::W},
       {Key::Down, Key::S},
       GamepadButton::DPadUp,
       GamepadButton::DPadDown,
       &Vec2::y,
       -1.0f},
  }};
  const auto it = std::find_if(kAxes.begin(), kAxes.end(), [name](const AxisSpec& a) { return a.name == name; });
  return it == kAxes.end() ? nullptr : &*it;
}

void Input::EndOfFrame() {
  for (ButtonLatch& key : keys_) ClearLatch(key);
  letters_.clear();
  pointers_.EndOfFrame();
  gamepads_.EndOfFrame();
  actions_.EndOfFrame();
}

bool Input::touchAvailable() const { return pointers_.anyFingerSeen() || SDL_GetNumTouchDevices() > 0; }

void Input::WarnOnce(std::string_view what, std::string_view name) const {
  // Emplace reports true only for a new entry, so each kind and name is logged once; the prefix
  // keeps an axis and an action of the same name apart.
  if (warned_.emplace(std::string(what) + ":" + std::string(name)).second) {
    Log::Warnf("[Input] no {} named \"{}\"", what, name);
  }
}

float Input::DigitalAxis(const AxisSpec& axis) const {
  const auto anyHeld = [this](const std::array<Key, 2>& keys, GamepadButton pad) {
    // GetKey and GetButton include controls already let go this frame, so a quick tap still moves
    // the axis for that frame.
    return std::any_of(keys.begin(), keys.end(), [this](Key k) { return GetKey(k); }) || GetButton(pad);
  };
  const float positive = anyHeld(axis.positiveKeys, axis.positivePad) ? 1.0f : 0.0f;
  const float negative = anyHeld(axis.negativeKeys, axis.negativePad) ? 1.0f : 0.0f;
  return positive - negative;
}

float Input::StickAxis(const AxisSpec& axis) const {
  // A stick pushed up that leaves the dead zone step with y = -0.5 gives -0.5 * -1 = +0.5 on
  // "Vertical".
  return gamepads_.leftStick(deadZone_).*axis.stickComponent * axis.stickSign;
}

float Input::GetAxis(std::string_view name) const {
  const AxisSpec* axis = FindAxis(name);
  if (axis == nullptr) {
    WarnOnce("axis", name);
    return 0.0f;
  }
  const float digital = DigitalAxis(*axis);
  // Opposite directions cancel to 1 - 1 = 0, which looks the same as no key at all, so the stick
  // then decides.
  return digital != 0.0f ? digital : StickAxis(*axis);
}

// Checks both sides separately instead of comparing GetAxis with 0, so holding Left and Right
// together counts as active although they cancel.
bool Input::IsAxisActive(std::string_view name) const {
  const AxisSpec* axis = FindAxis(name);
  if (axis == nullptr) {
    WarnOnce("axis", name);
    return false;
  }
  const auto held = [this](Key k) { return GetKey(k); };
  return std::any_of(axis->positiveKeys.begin(), axis->positiveKeys.end(), held) ||
         std::any_of(axis->negativeKeys.begin(), axis->negativeKeys.end(), held) || GetButton(axis->positivePad) ||
         GetButton(axis->negativePad) || StickAxis(*axis) != 0.0f;
}

void Input::SetStickDeadZone(float deadZone) { deadZone_ = std::clamp(deadZone, 0.0f, 0.95f); }

void Input::BindAction(std::string_view action, Key key) { actions_.Bind(action, key); }
void Input::BindAction(std::string_view action, GamepadButton button) { actions_.Bind(action, button); }

const ButtonLatch* Input::Action(std::string_view action) const {
  const ButtonLatch* latch = actions_.Find(action);
  if (latch == nullptr) WarnOnce("action", action);
  return latch;
}

bool Input::GetAction(std::string_view action) const {
  const ButtonLatch* latch = Action(action);
  return latch != nullptr && HeldThisFrame(*latch);
}

bool Input::GetActionDown(std::string_view action) const {
  const ButtonLatch* latch = Action(action);
  return latch != nullptr && latch->pressed;
}

bool Input::GetActionUp(std::string_view action) const {
  const ButtonLatch* latch = Action(action);
  return latch != nullptr && latch->released;
}

// Reads held alone, not HeldThisFrame: a key tapped within one frame must count as up here, or its
// action would stay held after the release.
bool Input::ControlHeld(const InputControl& control) const {
  if (const Key* key = std::get_if<Key>(&control)) return keys_[Index(*key)].held;
  return gamepads_.button(std::get<GamepadButton>(control)).held;
}

void Input::KeyChanged(Key key, bool down, bool typesLetter) {
  ButtonLatch& latch = keys_[Index(key)];
  // An unchanged state stops here. LatchDown would ignore a second down by itself, but the letter
  // would be appended again.
  if (down == latch.held) return;
  if (down) {
    LatchDown(latch);
    lastDevice_ = InputDevice::Keyboard;
    if (typesLetter && LetterOf(key) != '\0') letters_.push_back(LetterOf(key));
  } else {
    LatchUp(latch);
  }
  actions_.ControlChanged(key, [this](const InputControl& c) { return ControlHeld(c); });
}

void Input::ButtonChanged(int pad, GamepadButton button, bool down) {
  gamepads_.Button(pad, button, down);
  if (down) lastDevice_ = InputDevice::Gamepad;
  // The query sees the button merged over all pads, so letting go of A on one pad leaves its
  // action held while another pad still holds A.
  actions_.ControlChanged(button, [this](const InputControl& c) { return ControlHeld(c); });
}

// Injected keys carry no modifiers, so a letter key always counts as typed.
void Input::InjectKey(Key key, bool down) { KeyChanged(key, down, true); }
void Input::InjectMouseMove(Vec2 windowPosition) { pointers_.MouseMoved(windowPosition); }
void Input::InjectMouseButton(bool down, Vec2 windowPosition) {
  pointers_.MouseButton(down, windowPosition);
  PointerPressed(down);
}

void Input::PointerPressed(bool down) {
  if (down) lastDevice_ = InputDevice::Pointer;
}

// A stick resting inside its dead zone is noise, not a player.
void Input::StickMoved() {
  // Both names are in the table, so FindAxis cannot return null here.
  if (StickAxis(*FindAxis("Horizontal")) != 0.0f || StickAxis(*FindAxis("Vertical")) != 0.0f) {
    lastDevice_ = InputDevice::Gamepad;
  }
}
void Input::InjectGamepadButton(GamepadButton button, bool down) {
  ButtonChanged(Gamepads::kInjectedPad, button, down);
}

void Input::InjectLeftStick(Vec2 stick) {
  // Both components are stored before StickMoved runs, so the dead zone is applied to the new
  // position and not to a mix of old and new.
  gamepads_.LeftStickX(Gamepads::kInjectedPad, stick.x);
  gamepads_.LeftStickY(Gamepads::kInjectedPad, stick.y);
  StickMoved();
}

}  // namespace engine
