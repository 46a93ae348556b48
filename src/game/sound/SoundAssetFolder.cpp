/*
 * Finds and opens the WAV file of one sound, streamed or in memory, and returns an empty entry
 * instead of throwing when the file is missing.
 */
#include "game/sound/SoundAssetFolder.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace Brindle::SoundManager::Scripts {

SoundAssetUserData LoadSoundAsset(const std::filesystem::path& folder, std::string_view memberName,
                                  SoundStorage storage) {
  const std::filesystem::path path = folder / (std::string(memberName) + ".wav");
  std::error_code error;
  // With an error code this call returns false instead of throwing, so a path that cannot be
  // examined is also reported as missing.
  if (!std::filesystem::is_regular_file(path, error)) {
    engine::Log::Errorf("[Sound] missing sound file \"{}\"; {} will not be heard", path.string(), memberName);
    return {};
  }
  // Both log a file they cannot read.
  auto clip = storage == SoundStorage::Streamed ? engine::AudioClip::StreamWav(path) : engine::AudioClip::LoadWav(path);
  return {std::move(clip.clip), 1.0f};
}

}  // namespace Brindle::SoundManager::Scripts
