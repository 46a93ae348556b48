#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/sound/SoundAssetUserData.h"
#include "game/utility/EnumNames.h"

namespace Brindle::SoundManager::Scripts {

// Music is long and played one piece at a time: it stays in its file and is
// read while it plays. Effects are short and start at once: held in memory.
enum class SoundStorage { InMemory, Streamed };

// The sound of a member lives in "<folder>/<member name>.wav" at its own level
// (VolumeRate 1). A missing or unreadable file is logged with its path, once
// here, and gives a sound without a clip.
SoundAssetUserData LoadSoundAsset(const std::filesystem::path& folder, std::string_view memberName,
                                  SoundStorage storage);

// One entry per member of E, at the position of its value.
template <Brindle::Utility::NamedEnum E>
std::vector<SoundAssetUserData> LoadSoundAssets(const std::filesystem::path& folder, SoundStorage storage) {
  std::vector<SoundAssetUserData> list;
  for (const auto& entry : Brindle::Utility::EnumTable<E>())
    list.push_back(LoadSoundAsset(folder, entry.name, storage));
  return list;
}

}  // namespace Brindle::SoundManager::Scripts
