#pragma once
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/core/Math.h"
#include "engine/input/ActionMap.h"
#include "engine/input/ButtonLatch.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"
#include "engine/input/PointerState.h"
#include "engine/input/PointerTracker.h"

union SDL_Event;

namespace engine {

// Keyboard, mouse, touch and gamepads as the game reads them, latched per frame:
// what went down or up during a frame is seen by every step of that frame and
// cleared in EndOfFrame, so a press and release inside one frame is still a
// press. The runtime feeds it every SDL event (HandleEvent), registers it as a
// frame participant and installs it as the running service; tests and scripts
// drive it through the Inject calls, which latch exactly like the devices.
// Gamepads require SDL_INIT_GAMECONTROLLER (see PrepareControllerMappings);
// destroy it before SDL_Quit.
class Input final : public FrameParticipant {
 public:
  static constexpr float kDefaultStickDeadZone = 0.2f;

  static Input& Current() { return Service<Input>::Get(); }

  // Adds the controller mappings in file to SDL's built-in ones. Call it before
  // SDL_Init(SDL_INIT_GAMECONTROLLER) so pads plugged in at start are
  // recognised. Returns the number of mappings added; a missing or unreadable
  // file is logged and leaves SDL's own list in place.
  static int PrepareControllerMappings(const std::filesystem::path& file);

  void HandleEvent(const SDL_Event& event);
  void EndOfFrame() override;

  // Keys. GetKey is true while held, and for the whole frame a key went down in.
  bool GetKey(Key key) const { return HeldThisFrame(keys_[Index(key)]); }
  bool GetKeyDown(Key key) const { return keys_[Index(key)].pressed; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].released; }
  // The letter keys that went down this frame, in order, as 'A'..'Z'. Key
  // repeat and letters struck with Control, Alt or the system key are left out.
  const std::string& lettersTypedThisFrame() const { return letters_; }

  // Pointers in window pixels. The mouse stands in for a finger; touches made
  // by the mouse and mouse moves made by touches are not counted twice.
  const std::vector<PointerState>& pointers() const { return pointers_.pointers(); }
  // The first finger on the screen, else the mouse; null before either was seen.
  const PointerState* primaryPointer() const { return pointers_.primary(); }
  const PointerState* FindPointer(int id) const { return pointers_.Find(id); }
  // The machine has a touch screen, or a finger has been seen.
  bool touchAvailable() const;

  // "Horizontal" (+1 right) and "Vertical" (+1 up), in -1..1, from the arrow
  // keys, WASD and the d-pad (opposite directions cancel), or, when none of
  // those points anywhere, the left stick past its dead zone.
  float GetAxis(std::string_view axis) const;
  // Some key or d-pad direction of the axis is held, or the stick leans on it.
  bool IsAxisActive(std::string_view axis) const;
  void SetStickDeadZone(float deadZone);
  float stickDeadZone() const { return deadZone_; }

  // Gamepad buttons over every pad plugged in.
  bool GetButton(GamepadButton button) const { return HeldThisFrame(gamepads_.button(button)); }
  bool GetButtonDown(GamepadButton button) const { return gamepads_.button(button).pressed; }
  bool GetButtonUp(GamepadButton button) const { return gamepads_.button(button).released; }
  int connectedGamepads() const { return gamepads_.connectedCount(); }

  // Named actions; the game binds them (see BindDefaultActions). Asking for an
  // action nothing is bound to reads false and is logged once.
  void BindAction(std::string_view action, Key key);
  void BindAction(std::string_view action, GamepadButton button);
  bool GetAction(std::string_view action) const;
  bool GetActionDown(std::string_view action) const;
  bool GetActionUp(std::string_view action) const;

  // The kind of device the player touched last (a key or pad button going
  // down, a stick leaning past its dead zone, a pointer pressing): on-screen
  // prompts follow it. Pointer until something is used.
  InputDevice lastDevice() const { return lastDevice_; }

  // Injection, for scripts and tests.
  void InjectKey(Key key, bool down);
  void InjectMouseMove(Vec2 windowPosition);
  void InjectMouseButton(bool down, Vec2 windowPosition);
  void InjectGamepadButton(GamepadButton button, bool down);
  // x right, y down, each -1..1, as a pad reports its stick.
  void InjectLeftStick(Vec2 stick);

 private:
  struct AxisSpec;
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static const AxisSpec* FindAxis(std::string_view name);

  void KeyChanged(Key key, bool down, bool typesLetter);
  void ButtonChanged(int pad, GamepadButton button, bool down);
  bool ControlHeld(const InputControl& control) const;
  float DigitalAxis(const AxisSpec& axis) const;
  float StickAxis(const AxisSpec& axis) const;
  const ButtonLatch* Action(std::string_view action) const;
  void WarnOnce(std::string_view what, std::string_view name) const;

  void HandleKeyEvent(const SDL_Event& event);
  void HandleMouseEvent(const SDL_Event& event);
  void HandleFingerEvent(const SDL_Event& event);
  void HandleControllerEvent(const SDL_Event& event);
  void PointerPressed(bool down);
  void StickMoved();

  std::array<ButtonLatch, kKeyCount> keys_{};
  std::string letters_;
  PointerTracker pointers_;
  Gamepads gamepads_;
  ActionMap actions_;
  float deadZone_ = kDefaultStickDeadZone;
  InputDevice lastDevice_ = InputDevice::Pointer;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
