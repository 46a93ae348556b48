#include "game/sound/SoundAssetFolder.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace Brindle::SoundManager::Scripts {

SoundAssetUserData LoadSoundAsset(const std::filesystem::path& folder, std::string_view memberName) {
  const std::filesystem::path path = folder / (std::string(memberName) + ".wav");
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    engine::Log::Errorf("[Sound] missing sound file \"{}\"; {} will not be heard", path.string(), memberName);
    return {};
  }
  // LoadWav logs a file it cannot read.
  return {engine::AudioClip::LoadWav(path).clip, 1.0f};
}

}  // namespace Brindle::SoundManager::Scripts
