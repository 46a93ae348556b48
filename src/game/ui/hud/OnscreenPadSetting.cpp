/*
 * Decides whether the on-screen pad is visible from the chosen mode and, where that leaves it
 * open, from the device last used.
 */
#include "game/ui/hud/OnscreenPadSetting.h"

#include "engine/core/Service.h"

namespace App::scripts::UI {

OnscreenPadMode CurrentOnscreenPadMode() {
  const OnscreenPadSetting* setting = engine::Service<OnscreenPadSetting>::Find();
  return setting != nullptr ? setting->mode : OnscreenPadMode::Auto;
}

bool IsPadShown(OnscreenPadMode mode, engine::InputDevice lastDevice) {
  switch (mode) {
    case OnscreenPadMode::Always:
      return true;
    case OnscreenPadMode::Never:
      return false;
    case OnscreenPadMode::Auto:
      break;
  }
  // In Auto, any device but the pointer hides the pad.
  return lastDevice == engine::InputDevice::Pointer;
}

}  // namespace App::scripts::UI
