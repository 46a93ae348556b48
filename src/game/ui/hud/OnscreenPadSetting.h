#pragma once
#include "engine/input/InputDevice.h"

namespace App::scripts::UI {

// How the on-screen pad shows ([input] onscreen_pad in settings.ini). Auto
// shows it while the player plays by pointer or touch and moves it aside once
// keys or a gamepad are used; the game's own Open and Close come on top: a pad
// the game closed stays closed.
enum class OnscreenPadMode { Auto, Always, Never };

// The player's choice, installed by the app as a service (engine::ServiceScope);
// without one the pad follows Auto.
struct OnscreenPadSetting {
  OnscreenPadMode mode = OnscreenPadMode::Auto;
};

OnscreenPadMode CurrentOnscreenPadMode();
// Whether an open pad is on screen in `mode` after the player used `lastDevice`.
bool IsPadShown(OnscreenPadMode mode, engine::InputDevice lastDevice);

}  // namespace App::scripts::UI
