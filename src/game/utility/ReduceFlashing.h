#pragma once

namespace App::scripts::System {

// The player's wish for a calmer screen ([display] reduce_flashing in
// settings.ini): white flashes become soft fades and camera shakes a slow
// sway. Only the look changes; every fade and shake takes as long and calls
// back as it would. Installed by the app as a service (engine::ServiceScope);
// without one the screen flashes and shakes.
struct ReduceFlashingSetting {
  bool reduce = false;
};

bool IsFlashingReduced();

}  // namespace App::scripts::System
