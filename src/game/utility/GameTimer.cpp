/*
 * Advances the timer; each call adds a whole frame's time, so call it once per frame.
 */
#include "game/utility/GameTimer.h"

#include "engine/core/FrameClock.h"

namespace Brindle::Utility {

bool GameTimer::UpdateTimer(float timeScale) {
  _time += engine::Time::deltaTime() * timeScale;
  return IsTimeUp();
}

}  // namespace Brindle::Utility
