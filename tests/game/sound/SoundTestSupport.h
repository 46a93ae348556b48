#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/PreferencesFlusher.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/sound/AudioSourceEx.h"
#include "game/sound/SoundAssetUserData.h"
#include "game/sound/SoundManager.h"

namespace sound_test {

using Brindle::SoundManager::Scripts::AudioSourceEx;
using Brindle::SoundManager::Scripts::SoundAssetUserData;
using Brindle::SoundManager::Scripts::SoundManager;
using ChannelState = AudioSourceEx::State;

constexpr int kFadeFrames = 30;  // 0.5 s at 60 frames per second

// A stereo clip of one constant level, easy to read back from a capture.
std::shared_ptr<const engine::AudioClip> Level(float level, float seconds, std::string name);

// The in-memory preferences store, counting flushes and the keys written since the last one.
class CountingStore final : public engine::PreferencesStore {
 public:
  bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
  int GetInt(std::string_view key, int defaultValue) const override { return inner_->GetInt(key, defaultValue); }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return inner_->GetString(key, defaultValue);
  }
  void SetInt(std::string_view key, int value) override {
    ++unflushed;
    inner_->SetInt(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    ++unflushed;
    inner_->SetString(key, value);
  }
  void DeleteKey(std::string_view key) override { inner_->DeleteKey(key); }
  void DeleteAll() override { inner_->DeleteAll(); }
  bool Flush() override {
    ++flushes;
    unflushed = 0;
    return inner_->Flush();
  }
  const std::filesystem::path& recoveredFrom() const override { return inner_->recoveredFrom(); }

  int flushes = 0;
  int unflushed = 0;

 private:
  std::unique_ptr<engine::PreferencesStore> inner_ = engine::PreferencesStore::InMemory();
};

// A frame loop with the silent audio output, a save data manager on an
// in-memory store and, once Build has run, the sound manager from its
// prefab. Clips: BGM Opening 0.1 (2 s), Game 0.2 (2 s, VolumeRate 0.5),
// SoloEnd 0.3 (1 s), RepairEnd 0.4 (2 s); every SE 0.05 for 0.2 s, Button at
// VolumeRate 0.8.
class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture();
  ~SoundFixture() override;

  static std::vector<SoundAssetUserData> BgmList();
  static std::vector<SoundAssetUserData> SeList();

  SoundManager& Build();
  AudioSourceEx& Channel(int index) const;
  // What the channel hands to its music voice and to its effect voice.
  float VolumeOf(int index) const;
  float EffectVolumeOf(int index) const;
  void Frames(int count);
  // Starts a music and lets its fade-in finish.
  void PlayToFull(SoundManager::BGM bgm, bool isLoop = true);

  CountingStore store_;
  engine::ServiceScope<engine::PreferencesStore> storeScope_{store_};
  engine::CoreRuntime runtime_;
  engine::PreferencesFlusher flusher_;
  engine::AudioSystem audio_{engine::AudioOutput::Silent};
  engine::LogCapture log_;
  SoundManager* manager_ = nullptr;
};

}  // namespace sound_test
