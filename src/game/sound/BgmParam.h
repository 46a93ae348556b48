#pragma once
#include "game/sound/AudioSourceEx.h"

namespace Assets::Brindle::SoundManager::Scripts {

// Beat positions of the music on one channel, for timing things to the music.
// The channel must outlive it.
class BgmParam {
 public:
  BgmParam(const ::Brindle::SoundManager::Scripts::AudioSourceEx& audio, float bpm) : _audio(audio), _bpm(bpm) {}

  int Index() const { return _audio.Index(); }
  // The phase, 0 to below 1, within the current beat divided into `count` parts.
  float BeatRate(float count) const;

 private:
  double Bps() const { return _bpm / 60.0; }

  const ::Brindle::SoundManager::Scripts::AudioSourceEx& _audio;
  const float _bpm;
};

}  // namespace Assets::Brindle::SoundManager::Scripts
