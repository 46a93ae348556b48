/*
 * Plays music and effects by enum value on a small set of numbered channels. Awake keeps a single
 * manager, numbers the child channels in the order found and fills the sound lists; the play
 * methods then look up an entry and hand its clip to a channel. Channels are held by weak
 * reference, so each use checks for one that is gone. The volume setters change the channels first
 * and then store the step in the save data.
 */
#include "game/sound/SoundManager.h"

#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/sound/SoundAssetFolder.h"
#include "game/system/SaveDataManager.h"

namespace Brindle::SoundManager::Scripts {

using App::scripts::System::SaveDataManager;
using Brindle::Utility::ToString;

namespace {

// A value without an entry is a programming error, refused before anything changes.
template <class E>
const SoundAssetUserData& EntryOf(const std::vector<SoundAssetUserData>& list, E value, const char* kind) {
  // A negative value becomes a huge unsigned number here, so the one comparison below catches both
  // ends of the range.
  const auto position = static_cast<std::size_t>(static_cast<std::int32_t>(value));
  if (position >= list.size()) {
    const std::string message = fmt::format("[Sound] no {} entry for {}", kind, ToString(value));
    engine::Log::Error(message);
    throw std::out_of_range(message);
  }
  return list[position];
}

SaveDataManager* SaveData() {
  SaveDataManager* save = SaveDataManager::I();
  if (save == nullptr) engine::Log::Error("[Sound] no SaveDataManager in the scene; the volume steps are not saved");
  return save;
}

}  // namespace

SoundManager::SoundManager(std::filesystem::path soundFolder) : _soundFolder(std::move(soundFolder)) {}

SoundManager::SoundManager(std::vector<SoundAssetUserData> bgmList, std::vector<SoundAssetUserData> seList)
    : _bgmList(std::move(bgmList)), _seList(std::move(seList)) {}

void SoundManager::Awake() {
  engine::Scene& scene = gameObject().scene();
  // The search counts this manager too, so a result of 1 means there is no other. A later one
  // leaves before it collects channels or loads sounds.
  if (scene.FindObjectsOfType<SoundManager>().size() != 1) {
    scene.Destroy(gameObject());
    return;
  }
  gameObject().DontDestroyOnLoad();
  for (AudioSourceEx* channel : gameObject().GetComponentsInChildren<AudioSourceEx>()) {
    // The index is the position in the list, so the fifth channel found gets 4 and is the one
    // kSEChannel looks up.
    channel->SetIndex(static_cast<int>(_audioList.size()));
    _audioList.push_back(channel->weakRef(channel));
  }
  if (_audioList.size() < static_cast<std::size_t>(kChannelCount)) {
    engine::Log::Errorf("[Sound] the sound manager has {} channels of the {} it needs; the missing ones stay silent",
                        _audioList.size(), kChannelCount);
  }
  // Unset when the manager was built from ready lists, which then stay as they were given.
  if (_soundFolder) {
    _bgmList = LoadSoundAssets<BGM>(*_soundFolder, SoundStorage::Streamed);
    _seList = LoadSoundAssets<SE>(*_soundFolder, SoundStorage::InMemory);
  }
}

void SoundManager::PlayBGM(BGM bgm, bool isLoop) {
  engine::Log::Debug("Play BGM" + ToString(bgm));
  // Looked up before any channel is stopped: if this throws, the music playing now goes on.
  const SoundAssetUserData& entry = EntryOf(_bgmList, bgm, "BGM");
  // Every channel, the effect channel too: music lands there when the four music channels are busy.
  for (const auto& ref : _audioList) {
    // A channel that only sounds effects passes the IsPlaying check in StopBGM, but its state is
    // None and the timed Stop ignores it.
    if (const AudioSourceEx* channel = ref.get()) StopBGM(channel->Index(), kCrossFade);
  }
  // A missing file was reported when it was loaded.
  if (entry.Clip) PlayBGM(entry.Clip, isLoop, kCrossFade, entry.VolumeRate);
}

int SoundManager::PlayBGM(std::shared_ptr<const engine::AudioClip> clip, bool isLoop, float fade, float volume) {
  for (const auto& ref : _audioList) {
    AudioSourceEx* channel = ref.get();
    // A channel still fading out counts as playing, so with the old music on channel 0 the new one
    // starts on channel 1. Moving the clip inside the loop is sound because the call returns at
    // once.
    if (channel != nullptr && !channel->IsPlaying()) return channel->PlayBgm(std::move(clip), isLoop, fade, volume);
  }
  engine::Log::Error("足りまへん");
  return -1;
}

bool SoundManager::StopBGM(int index, float fade) {
  AudioSourceEx* channel = GetAudioSource(index);
  if (channel == nullptr || !channel->IsPlaying()) return false;
  channel->Stop(fade);
  return true;
}

void SoundManager::PlaySE(SE se) {
  engine::Log::Debug("Play SE" + ToString(se));
  const SoundAssetUserData& entry = EntryOf(_seList, se, "SE");
  AudioSourceEx* channel = GetAudioSource(kSEChannel);
  // This goes straight to the effect voice and does not ask whether the channel is busy, so
  // effects overlap.
  if (channel != nullptr && entry.Clip) channel->PlaySE(entry.Clip, entry.VolumeRate);
}

AudioSourceEx* SoundManager::GetAudioSource(int index) const {
  for (const auto& ref : _audioList) {
    if (AudioSourceEx* channel = ref.get(); channel != nullptr && channel->Index() == index) return channel;
  }
  return nullptr;
}

void SoundManager::SetBGMVolume(int val) {
  _bgmVolume = val;
  // Step 3 of 7 gives a scale of about 0.43; step 0 is silent and step 7 is full level.
  SetMusicVolumes(Scale(val));
  if (SaveDataManager* save = SaveData()) {
    save->SetBGM(val);
    save->Save();
  }
}

void SoundManager::SetSEVolume(int val) {
  _seVolume = val;
  if (AudioSourceEx* channel = GetAudioSource(kSEChannel)) channel->SetEffectVolume(Scale(val));
  if (SaveDataManager* save = SaveData()) {
    save->SetSE(val);
    save->Save();
  }
}

// Neither _bgmVolume nor the saved step is touched, which lets ResumeBGM find the level to return
// to. The channels keep playing, so the music's position moves on.
void SoundManager::PauseBGM() { SetMusicVolumes(0.0f); }

void SoundManager::ResumeBGM() { SetMusicVolumes(Scale(SavedBGMStep())); }

void SoundManager::SetMusicVolumes(float f) const {
  for (const auto& ref : _audioList) {
    if (AudioSourceEx* channel = ref.get()) channel->SetVolume(f);
  }
}

int SoundManager::SavedBGMStep() const {
  const SaveDataManager* save = SaveData();
  // Without save data the step last set in this manager stands in for the saved one.
  return save != nullptr ? save->GetBGM() : _bgmVolume;
}

}  // namespace Brindle::SoundManager::Scripts
