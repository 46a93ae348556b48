/*
 * Turns playback time into a beat phase: 1.3 s at 120 bpm with count 1 is 2.6 beats, so the phase
 * is 0.6.
 */
#include "game/sound/BgmParam.h"

#include <cmath>

namespace Assets::Brindle::SoundManager::Scripts {

float BgmParam::BeatRate(float count) const {
  const double x = _audio.Time() * Bps() * count;
  return static_cast<float>(x - std::floor(x));
}

}  // namespace Assets::Brindle::SoundManager::Scripts
