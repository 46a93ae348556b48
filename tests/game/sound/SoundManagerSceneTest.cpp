/*
 * Follows the sound manager through scene loads and checks where its sounds come from. The Title
 * scene builds a manager from a prefab, which outlives the scene, plays on in Game, and makes the
 * manager of a second Title visit remove itself. Music is streamed from its file while effects are
 * held in memory, and a missing file costs one log line and silence. Each test registers the
 * scenes, loads Title and then sets manager_ from SoundManager::I() before it uses the channels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "game/sound/SoundAssetFolder.h"
#include "game/sound/SoundManagerPrefab.h"
#include "game/system/SaveDataManager.h"

namespace sound_test {
namespace {

using BGM = SoundManager::BGM;
using SE = SoundManager::SE;
using Brindle::SoundManager::Scripts::SoundManagerPrefab;

// A one-second 16-bit mono WAV file of one level.
void WriteWav(const std::filesystem::path& path, std::int16_t level, std::uint32_t rate) {
  // One sample per tick of the rate gives exactly one second, whatever the rate.
  const std::vector<std::int16_t> samples(rate, level);
  std::ofstream out(path, std::ios::binary);
  // Writes the number's bytes in the machine's own order, which matches the little-endian WAV
  // format on a little-endian machine.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), sizeof v); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), sizeof v); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. At 44100 Hz the samples take 88200 bytes, so 88236 is written.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second: one channel of two bytes per sample. The next two fields are the bytes per
  // frame and the bits per sample.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// "Title" holds the save data and the sound manager, "Game" the save data only.
class SoundSceneTest : public SoundFixture {
 protected:
  // The prefab is captured by value, as the scene functions run long after a temporary argument is
  // gone. Title creates a manager on each load, so a second visit produces a duplicate that has to
  // remove itself.
  void RegisterScenes(const engine::Prefab& soundManager) {
    runtime_.scenes().Register("Title", [soundManager](engine::Scene& scene) {
      scene.CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
      scene.Instantiate(soundManager, "SoundManager");
    });
    runtime_.scenes().Register("Game", [](engine::Scene& scene) {
      scene.CreateObject("SaveData").AddComponent<App::scripts::System::SaveDataManager>();
    });
  }
  // The one frame stepped here also moves playing music on, which the position checks have to
  // count.
  void Load(const char* scene) {
    ASSERT_TRUE(runtime_.scenes().LoadScene(scene));
    Frames(1);
  }
  // Counts by name among the scene's root objects, so a duplicate that stayed would show up as 2.
  std::size_t ManagerObjects() {
    std::size_t count = 0;
    for (engine::GameObject* root : runtime_.scene().Roots()) count += root->name() == "SoundManager" ? 1 : 0;
    return count;
  }
};

TEST_F(SoundSceneTest, TheTitleManagerCarriesMusicAndVolumesIntoTheGameAndBack) {
  RegisterScenes(SoundManagerPrefab(BgmList(), SeList()));
  Load("Title");
  manager_ = SoundManager::I();
  ASSERT_NE(manager_, nullptr);
  EXPECT_TRUE(manager_->gameObject().persistent());
  manager_->SetBGMVolume(6);
  PlayToFull(BGM::Opening);

  Load("Game");
  ASSERT_EQ(SoundManager::I(), manager_) << "survives the load";
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::Play);
  EXPECT_TRUE(Channel(0).IsPlaying());
  // Thirty frames of fade-in and the one frame in Load make 31.
  EXPECT_NEAR(Channel(0).Time(), 31.0f / 60.0f, 1e-3f) << "the music was not restarted";
  EXPECT_EQ(manager_->GetBGMVolume(), 6);
  manager_->PlayBGM(BGM::Game, true);
  manager_->SetSEVolume(2);
  // The default of -1 tells a value that was not saved from the saved step 2.
  EXPECT_EQ(store_.GetInt("REPAIR_SE", -1), 2) << "the game scene's save data takes the step";

  // Lets the crossfade finish, so channel 1 is in Play and no longer in FadeIn when Title is
  // loaded again.
  Frames(kFadeFrames);
  Load("Title");
  EXPECT_EQ(SoundManager::I(), manager_) << "the first manager stays in charge";
  EXPECT_EQ(ManagerObjects(), 1u) << "the title's new manager removed itself";
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::Play);
  EXPECT_TRUE(Channel(1).IsPlaying()) << "the music goes on";
  EXPECT_EQ(manager_->GetSEVolume(), 2);
}

TEST_F(SoundSceneTest, SoundsComeFromTheFolderAndAMissingFileIsReportedOnce) {
  testing_support::TempDir folder;
  // 8192 of 32768 is 0.25, the level the captured output has to show further down.
  WriteWav(folder.path() / "Opening.wav", 8192, 44100);  // a quarter of full scale
  WriteWav(folder.path() / "Button.wav", 8192, 22050);
  // A folder with the right name must count as missing too, so a test for mere existence would not
  // do.
  std::filesystem::create_directory(folder.path() / "Game.wav");  // not a file
  RegisterScenes(SoundManagerPrefab(folder.path()));
  Load("Title");
  manager_ = SoundManager::I();
  ASSERT_NE(manager_, nullptr);

  const std::string missing = (folder.path() / "Game.wav").string();
  EXPECT_EQ(log_.Count("[Sound] missing sound file \"" + missing + "\"; Game will not be heard"), 1u);
  // Opening and Button are the two sounds present. The folder called Game.wav is one of the three
  // missing BGM.
  EXPECT_EQ(log_.Count("[Sound] missing sound file"), 3u + 10u) << "three BGM and ten SE files are absent";
  EXPECT_FALSE(log_.Contains("Opening.wav\""));

  Load("Game");
  Load("Title");
  EXPECT_EQ(log_.Count("[Sound] missing sound file \"" + missing + "\""), 1u) << "the second title loads nothing";

  PlayToFull(BGM::Opening);
  ASSERT_TRUE(Channel(0).IsPlaying());
  const engine::AudioClip& opening = *Channel(0).MusicVoice().clip();
  EXPECT_EQ(opening.name(), "Opening");
  EXPECT_TRUE(opening.stream().has_value()) << "music plays from its file";
  EXPECT_EQ(opening.memoryBytes(), 0u);
  // Capture starts once the music is at full level. The file has one constant level, so the last
  // captured sample alone is enough.
  audio_.StartCapture();
  Frames(2);
  EXPECT_NEAR(audio_.TakeCapture().back(), 0.25f, 1e-3f);

  // Game has no clip, yet asking for it must still fade out Opening and not leave the old piece
  // playing.
  manager_->PlayBGM(BGM::Game, true);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeOut) << "the change still happens";
  EXPECT_FALSE(Channel(1).IsPlaying()) << "a missing piece is silence";
  manager_->PlaySE(SE::Click);
  EXPECT_FALSE(Channel(SoundManager::kSEChannel).IsPlaying());
  manager_->PlaySE(SE::Button);
  EXPECT_TRUE(Channel(SoundManager::kSEChannel).IsPlaying()) << "effects are held in memory, at any rate";
}

// What the game really ships: every piece of music plays from its file, and the
// effects held in memory are 16-bit mono, under half a megabyte together.
TEST_F(SoundSceneTest, TheGamesOwnMusicStreamsAndItsEffectsAreSmall) {
  const std::filesystem::path folder = TINKERLIGHT_SOUND_DIR;
  RegisterScenes(SoundManagerPrefab(folder));
  Load("Title");
  manager_ = SoundManager::I();
  ASSERT_NE(manager_, nullptr);
  EXPECT_FALSE(log_.Contains("[Sound] missing sound file"));
  EXPECT_FALSE(log_.Contains("[Audio]"));
  for (const auto& entry : Brindle::Utility::EnumTable<BGM>()) {
    manager_->PlayBGM(entry.value, true);
    // The fade-in takes kFadeFrames, and one more frame leaves room for the change to Play.
    Frames(kFadeFrames + 1);
    const AudioSourceEx* playing = nullptr;
    // The music moves between channels from piece to piece, so the one in Play is searched for
    // instead of assumed. By now the previous piece has faded out.
    for (int index = 0; index < SoundManager::kChannelCount; ++index) {
      if (Channel(index).CurrentState() == ChannelState::Play) playing = &Channel(index);
    }
    ASSERT_NE(playing, nullptr) << entry.name;
    EXPECT_TRUE(playing->MusicVoice().clip()->stream().has_value()) << entry.name;
    EXPECT_EQ(playing->MusicVoice().clip()->memoryBytes(), 0u) << entry.name;
  }
  std::size_t effectBytes = 0;
  for (const SoundAssetUserData& effect : Brindle::SoundManager::Scripts::LoadSoundAssets<SE>(
           folder, Brindle::SoundManager::Scripts::SoundStorage::InMemory)) {
    ASSERT_NE(effect.Clip, nullptr);
    // Two bytes per frame means 16-bit mono; stereo at the same depth would take four.
    EXPECT_EQ(effect.Clip->memoryBytes(), effect.Clip->frames() * sizeof(std::int16_t)) << effect.Clip->name();
    effectBytes += effect.Clip->memoryBytes();
  }
  // 512 * 1024 is 524288 bytes, just under six seconds of such sound at 44100 Hz for the effects
  // together.
  EXPECT_LT(effectBytes, 512u * 1024u);
}

}  // namespace
}  // namespace sound_test
