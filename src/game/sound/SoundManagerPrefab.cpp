/*
 * Builds a function that fills an object with the numbered channels and then the manager; the two
 * public overloads differ only in the arguments passed on to SoundManager.
 */
#include "game/sound/SoundManagerPrefab.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/sound/AudioSourceEx.h"
#include "game/sound/SoundManager.h"

namespace Brindle::SoundManager::Scripts {

namespace {

template <class... Args>
engine::Prefab ManagerWithChannels(Args... managerArgs) {
  // Captured by value, so the prefab owns its folder or lists and can be run after the caller's
  // are gone.
  return [=](engine::GameObject& object) {
    for (int index = 0; index < SoundManager::kChannelCount; ++index) {
      engine::GameObject& channel = object.scene().CreateObject(fmt::format("Channel{}", index), &object);
      // Added before AudioSourceEx, whose Awake looks for this voice and otherwise adds its own.
      channel.AddComponent<engine::AudioSource>();
      channel.AddComponent<AudioSourceEx>();
    }
    // Comes last because the manager's Awake collects the child channels.
    object.AddComponent<SoundManager>(managerArgs...);
  };
}

}  // namespace

engine::Prefab SoundManagerPrefab(std::filesystem::path soundFolder) {
  return ManagerWithChannels(std::move(soundFolder));
}

engine::Prefab SoundManagerPrefab(std::vector<SoundAssetUserData> bgmList, std::vector<SoundAssetUserData> seList) {
  return ManagerWithChannels(std::move(bgmList), std::move(seList));
}

}  // namespace Brindle::SoundManager::Scripts
