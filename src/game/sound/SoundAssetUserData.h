#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Brindle::SoundManager::Scripts {

// One piece of music or one effect: its clip and its own loudness factor.
// A sound whose file could not be loaded has no clip and stays silent.
struct SoundAssetUserData {
  std::shared_ptr<const engine::AudioClip> Clip;
  float VolumeRate = 1.0f;
};

}  // namespace Brindle::SoundManager::Scripts
