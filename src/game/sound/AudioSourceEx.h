#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/utility/EnumNames.h"
#include "game/utility/GameTimer.h"
#include "game/utility/StateMachine.h"

namespace Brindle::SoundManager::Scripts {

// One audio channel: the AudioSource on its object (the music voice) plus a
// fade state machine. The music's output is fade ratio × its VolumeRate
// (_targetVolume) × the player's music scale (_settingVolume); fades are
// linear in scaled frame time and advance once per frame. Effects are
// one-shots on a second voice of their own, beside the state machine, at the
// player's effect scale × their VolumeRate: music that lands on the effect
// channel and the effects there never set each other's level or stop each other.
class AudioSourceEx : public engine::Component {
 public:
#define AUDIO_SOURCE_EX_STATE_MEMBERS(X) X(None, 0) X(FadeIn, 1) X(Play, 2) X(FadeOut, 3)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, AUDIO_SOURCE_EX_STATE_MEMBERS)
#undef AUDIO_SOURCE_EX_STATE_MEMBERS

  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  // The music or an effect is sounding.
  bool IsPlaying() const { return _audioSource->isPlaying() || _effectSource->isPlaying(); }
  float Time() const { return _audioSource->time(); }
  State CurrentState() const { return _stateMachine.CurrentState(); }

  // Starts `clip` from its beginning, fading in over `fade` seconds to `volume`
  // × the volume scale. Returns Index.
  int PlayBgm(std::shared_ptr<const engine::AudioClip> clip, bool isLoop, float fade, float volume);
  // Silence at once.
  void Stop();
  // Fades out over `fade` seconds from a fade-in or from playing; a fade-out
  // under way is not restarted.
  void Stop(float fade);
  // A one-shot at the effect scale × volumeRate (the effects sounding take that volume).
  void PlaySE(const std::shared_ptr<const engine::AudioClip>& clip, float volumeRate);
  // The player's music scale, applied at once to the music's full level.
  void SetVolume(float f);
  // The player's effect scale. Effects still sounding fall silent; the next one
  // starts at the new level, as a settings page's preview wants.
  void SetEffectVolume(float f);
  const engine::AudioSource& MusicVoice() const { return *_audioSource; }
  const engine::AudioSource& EffectVoice() const { return *_effectSource; }
  // Debug: the clip and its position while playing.
  void Log() const;

  void Awake() override;
  void Update() override;

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateFadeIn();
  void SetupStatePlay();
  void SetupStateFadeOut();

  Machine _stateMachine;
  engine::AudioSource* _audioSource = nullptr;
  engine::AudioSource* _effectSource = nullptr;
  Brindle::Utility::GameTimer _timer{1.0f};
  float _targetVolume = 0.0f;
  float _currentVolume = 0.0f;
  float _settingVolume = 1.0f;
  float _effectVolume = 1.0f;
  int _index = 0;
};

}  // namespace Brindle::SoundManager::Scripts
