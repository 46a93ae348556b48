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

// One audio channel: the AudioSource on its object plus a fade state machine.
// Its output is fade ratio × the music's VolumeRate (_targetVolume) × the
// player's volume scale (_settingVolume); fades are linear in scaled frame
// time and advance once per frame. Effects are one-shots beside the state
// machine.
class AudioSourceEx : public engine::Component {
 public:
  enum class State : std::int32_t { None = 0, FadeIn = 1, Play = 2, FadeOut = 3 };
  friend std::span<const Brindle::Utility::EnumName<State>> EnumNames(State);

  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  // The clip or an effect is sounding.
  bool IsPlaying() const { return _audioSource->isPlaying(); }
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
  // A one-shot at the volume scale × volumeRate (the whole channel takes that volume).
  void PlaySE(const std::shared_ptr<const engine::AudioClip>& clip, float volumeRate);
  // The player's scale, applied at once to the music's full level.
  void SetVolume(float f);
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
  Brindle::Utility::GameTimer _timer{1.0f};
  float _targetVolume = 0.0f;
  float _currentVolume = 0.0f;
  float _settingVolume = 1.0f;
  int _index = 0;
};

}  // namespace Brindle::SoundManager::Scripts
