#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/WeakRef.h"
#include "game/sound/AudioSourceEx.h"
#include "game/sound/SoundAssetUserData.h"
#include "game/utility/EnumNames.h"
#include "game/utility/SingletonComponent.h"

namespace Brindle::SoundManager::Scripts {

// The game's music and effects, reached as SoundManager::I(). Music changes
// cross-fade over half a second on channels 0-3; every effect is a one-shot on
// channel 4. Four changes within half a second keep channels 0-3 busy and the
// next music lands on channel 4: it is stopped by the next change like any
// other and follows the music volume, while the effects there keep theirs.
// The player's two volumes are steps 0..Max, saved with the game.
//
// Made from SoundManagerPrefab and kept across scene loads; a manager made
// while one already exists removes its own object, so the first one stays in
// charge.
class SoundManager : public Assets::Brindle::Utility::SingletonComponent<SoundManager> {
 public:
  // The value is the position in the BGM list; the name is the sound file's.
#define SOUND_MANAGER_BGM_MEMBERS(X) \
  X(Opening, 0)                      \
  X(Game, 1)                         \
  X(SoloEnd, 2)                      \
  X(RepairEnd, 3)
  BRINDLE_NESTED_NAMED_ENUM(BGM, std::int32_t, SOUND_MANAGER_BGM_MEMBERS)
#undef SOUND_MANAGER_BGM_MEMBERS
  // The value is the position in the SE list; the name is the sound file's.
#define SOUND_MANAGER_SE_MEMBERS(X) \
  X(Button, 0)                      \
  X(Click, 1)                       \
  X(Solve, 2)                       \
  X(CommandDel, 3)                  \
  X(CommandAdd, 4)                  \
  X(CommandStp, 5)                  \
  X(CommandChg, 6)                  \
  X(CommandMov, 7)                  \
  X(Door, 8)                        \
  X(MakeBug, 9)                     \
  X(NoCommand, 10)
  BRINDLE_NESTED_NAMED_ENUM(SE, std::int32_t, SOUND_MANAGER_SE_MEMBERS)
#undef SOUND_MANAGER_SE_MEMBERS

  // The top volume step: step / Max is the volume scale.
  static constexpr int Max = 7;
  static constexpr int kBgmChannelCount = 4;
  static constexpr int kSEChannel = 4;
  static constexpr int kChannelCount = 5;
  static constexpr float kCrossFade = 0.5f;

  // Opens "<soundFolder>/<member name>.wav" for every BGM and SE when it
  // takes charge: the effects are read into memory, the music streams from
  // its files while it plays.
  explicit SoundManager(std::filesystem::path soundFolder);
  // Lists indexed by the BGM and SE values.
  SoundManager(std::vector<SoundAssetUserData> bgmList, std::vector<SoundAssetUserData> seList);

  void Awake() override;

  // Fades every channel's music out and the new music in, both over 0.5 s. The
  // music already playing is not recognised: it starts again beside itself.
  void PlayBGM(BGM bgm, bool isLoop);
  // Takes the first channel that is not playing (the effect channel
  // included); its Index, or -1 when every channel is busy.
  int PlayBGM(std::shared_ptr<const engine::AudioClip> clip, bool isLoop, float fade, float volume);
  // False when there is no such channel or it is silent.
  bool StopBGM(int index, float fade);
  // Effects never queue or cut each other.
  void PlaySE(SE se);
  AudioSourceEx* GetAudioSource(int index) const;

  // Apply the step to the music of every channel and save it (flushed with the save data).
  void SetBGMVolume(int val);
  // Silences the effects sounding until the next effect, which plays at the new level.
  void SetSEVolume(int val);
  int GetBGMVolume() const { return _bgmVolume; }
  int GetSEVolume() const { return _seVolume; }
  // The music goes on silently.
  void PauseBGM();
  // Back to the saved music step.
  void ResumeBGM();
  // Sounds are loaded when the manager takes charge; nothing is left to load.
  void Load() {}

 private:
  static float Scale(int step) { return static_cast<float>(step / static_cast<double>(Max)); }
  // The music scale of every channel: music may sound on the effect channel too.
  void SetMusicVolumes(float f) const;
  int SavedBGMStep() const;

  std::optional<std::filesystem::path> _soundFolder;
  std::vector<engine::WeakRef<AudioSourceEx>> _audioList;
  std::vector<SoundAssetUserData> _bgmList;
  std::vector<SoundAssetUserData> _seList;
  int _bgmVolume = 3;
  int _seVolume = 3;
};

}  // namespace Brindle::SoundManager::Scripts
