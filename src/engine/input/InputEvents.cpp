/*
 * Translates SDL events into changes of key, pointer and gamepad state. HandleEvent picks a
 * handler by event type; the handler filters the event, converts its values to engine types and
 * passes the change on. The mouse and finger handlers each drop the copies SDL makes of the other,
 * so one touch or click counts once. All pointer positions end up in window pixels, and event
 * types not listed are ignored.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputCodes.h"

namespace engine {
namespace {

// When the window cannot be asked (headless runs, tests) touches are measured
// against the reference canvas, which is then the window.
constexpr Vec2 kHeadlessWindowSize{1920.0f, 1080.0f};

Vec2 WindowSize(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (window == nullptr) return kHeadlessWindowSize;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// SDL reports fingers in 0..1 of the window.
Vec2 FingerPosition(const SDL_TouchFingerEvent& finger) {
  const Vec2 size = WindowSize(finger.windowID);
  // In a 1280 by 720 window, a finger at (0.5, 0.25) lands on (640, 180).
  return {finger.x * size.x, finger.y * size.y};
}

// Shift is not in the mask, so a letter struck with Shift still counts as typed.
constexpr Uint16 kShortcutModifiers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;

// 32767 becomes exactly 1, while -32768 comes out just below -1 and is clamped by the stick
// setters in Gamepads.
float StickValue(Sint16 raw) { return static_cast<float>(raw) / 32767.0f; }

}  // namespace

void Input::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKeyEvent(event);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseEvent(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFingerEvent(event);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandleControllerEvent(event);
      break;
    default:
      break;
  }
}

void Input::HandleKeyEvent(const SDL_Event& event) {
  if (event.key.repeat != 0) return;
  const std::optional<Key> key = KeyFromSdl(event.key.keysym.sym);
  if (!key) return;
  // Modifiers only keep the letter out of the typed text; the key itself still latches, so Ctrl+A
  // holds Key::A.
  const bool typesLetter = (event.key.keysym.mod & kShortcutModifiers) == 0;
  KeyChanged(*key, event.type == SDL_KEYDOWN, typesLetter);
}

void Input::HandleMouseEvent(const SDL_Event& event) {
  // A touch also arrives as a mouse event from SDL_TOUCH_MOUSEID; the finger
  // events already told us.
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    pointers_.MouseMoved({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
    return;
  }
  // Only the left button acts as the pointer; presses of the others leave both the pointer and the
  // last device unchanged.
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  pointers_.MouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
  PointerPressed(event.type == SDL_MOUSEBUTTONDOWN);
}

void Input::HandleFingerEvent(const SDL_Event& event) {
  // And the mouse can arrive as a finger of SDL_MOUSE_TOUCHID.
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // Pairing the two ids keeps fingers with equal ids on different touch devices apart.
  const PointerTracker::FingerKey key{finger.touchId, finger.fingerId};
  const Vec2 position = FingerPosition(finger);
  if (event.type == SDL_FINGERDOWN) {
    pointers_.FingerDown(key, position);
    PointerPressed(true);
  } else if (event.type == SDL_FINGERUP) {
    pointers_.FingerUp(key, position);
  } else {
    pointers_.FingerMoved(key, position);
  }
}

void Input::HandleControllerEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      gamepads_.Connect(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Disconnect has to come first, because the queries below read the latches it releases. An
      // action stays held if a key or another pad still holds it.
      gamepads_.Disconnect(event.cdevice.which);
      // Actions bound to the pad's buttons may have lost their last holder.
      for (int b = 0; b < kGamepadButtonCount; ++b) {
        actions_.ControlChanged(static_cast<GamepadButton>(b),
                                [this](const InputControl& c) { return ControlHeld(c); });
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // A button with no engine counterpart is dropped before it can change a latch or the last
      // device.
      if (const std::optional<GamepadButton> button = GamepadButtonFromSdl(event.cbutton.button)) {
        ButtonChanged(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const SDL_ControllerAxisEvent& axis = event.caxis;
      if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) gamepads_.LeftStickX(axis.which, StickValue(axis.value));
      if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) gamepads_.LeftStickY(axis.which, StickValue(axis.value));
      // Runs for the other axes too but judges only the left stick, so pulling a trigger while
      // that stick rests does not change the last device.
      StickMoved();
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
