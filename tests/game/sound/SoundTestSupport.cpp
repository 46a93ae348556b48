/*
 * Builds the scene the sound tests run in and the short constant-level clips they play. The
 * constructor sets up the frame loop and the save data, Build adds the manager from its prefab,
 * and the helpers then step frames or read a channel's voices. Build must run before any helper
 * that reaches for the manager, since manager_ is null until then.
 */
#include "SoundTestSupport.h"

#include "game/sound/SoundManagerPrefab.h"
#include "game/system/SaveDataManager.h"

namespace sound_test {

std::shared_ptr<const engine::AudioClip> Level(float level, float seconds, std::string name) {
  // The cast drops a fractional frame. Multiplying by the channel count below gives one sample per
  // channel in every frame, all at the same level.
  const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
  const std::vector<float> samples(frames * engine::AudioClip::kChannels, level);
  return engine::AudioClip::FromSamples(std::move(name), samples, engine::AudioClip::kSampleRate,
                                        engine::AudioClip::kChannels)
      .clip;
}

SoundFixture::SoundFixture() {
  runtime_.AddParticipant(audio_);
  runtime_.AddParticipant(flusher_);
  runtime_.scene().CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
}

// Members are destroyed in reverse order, so audio_ goes before runtime_; it leaves the frame loop
// first.
SoundFixture::~SoundFixture() { runtime_.RemoveParticipant(audio_); }

std::vector<SoundAssetUserData> SoundFixture::BgmList() {
  return {{Level(0.1f, 2.0f, "Opening"), 1.0f},
          {Level(0.2f, 2.0f, "Game"), 0.5f},
          {Level(0.3f, 1.0f, "SoloEnd"), 1.0f},
          {Level(0.4f, 2.0f, "RepairEnd"), 1.0f}};
}

std::vector<SoundAssetUserData> SoundFixture::SeList() {
  std::vector<SoundAssetUserData> list;
  for (const auto& entry : Brindle::Utility::EnumTable<SoundManager::SE>()) {
    list.push_back({Level(0.05f, 0.2f, std::string(entry.name)), 1.0f});
  }
  // Entry 0 is Button. Its different rate lets a test tell VolumeRate apart from the volume step.
  list[0].VolumeRate = 0.8f;
  return list;
}

SoundManager& SoundFixture::Build() {
  engine::GameObject& object = runtime_.scene().Instantiate(
      Brindle::SoundManager::Scripts::SoundManagerPrefab(BgmList(), SeList()), "SoundManager");
  manager_ = object.GetComponent<SoundManager>();
  return *manager_;
}

AudioSourceEx& SoundFixture::Channel(int index) const {
  AudioSourceEx* channel = manager_->GetAudioSource(index);
  EXPECT_NE(channel, nullptr) << "channel " << index;
  return *channel;
}

float SoundFixture::VolumeOf(int index) const { return Channel(index).MusicVoice().volume(); }

float SoundFixture::EffectVolumeOf(int index) const { return Channel(index).EffectVoice().volume(); }

void SoundFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime_.StepFrame();
}

void SoundFixture::PlayToFull(SoundManager::BGM bgm, bool isLoop) {
  manager_->PlayBGM(bgm, isLoop);
  Frames(kFadeFrames);
}

}  // namespace sound_test
