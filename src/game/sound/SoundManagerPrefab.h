#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Scene.h"
#include "game/sound/SoundAssetUserData.h"

namespace Brindle::SoundManager::Scripts {

// The sound manager's object: SoundManager::kChannelCount
// child channels "Channel0"... (an AudioSource with its AudioSourceEx each) under the manager.
// Instantiate it as a root object, e.g. scene.Instantiate(SoundManagerPrefab(assets / "sound"), "SoundManager").
engine::Prefab SoundManagerPrefab(std::filesystem::path soundFolder);
engine::Prefab SoundManagerPrefab(std::vector<SoundAssetUserData> bgmList, std::vector<SoundAssetUserData> seList);

}  // namespace Brindle::SoundManager::Scripts
