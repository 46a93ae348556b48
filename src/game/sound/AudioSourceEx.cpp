/*
 * Drives one channel's music voice through the states None, FadeIn, Play and FadeOut, and its
 * effect voice directly. Awake must come first, as it sets the two voice pointers that the other
 * methods use without a check. PlayBgm and Stop only prepare values and change the state; the
 * callbacks registered by the SetupState methods then start, fade and stop the voice, stepped by
 * Update. The fades share _timer and _currentVolume.
 */
#include "game/sound/AudioSourceEx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Brindle::SoundManager::Scripts {

using State = AudioSourceEx::State;

void AudioSourceEx::Awake() {
  _audioSource = gameObject().GetComponent<engine::AudioSource>();
  // A channel is nothing without its voice; one built without it gets one.
  if (_audioSource == nullptr) _audioSource = &gameObject().AddComponent<engine::AudioSource>();
  _effectSource = &gameObject().AddComponent<engine::AudioSource>();
  _stateMachine.Setup(this, State::None,
                      {&AudioSourceEx::SetupStateNone, &AudioSourceEx::SetupStateFadeIn, &AudioSourceEx::SetupStatePlay,
                       &AudioSourceEx::SetupStateFadeOut});
}

void AudioSourceEx::Update() { _stateMachine.UpdateState(); }

int AudioSourceEx::PlayBgm(std::shared_ptr<const engine::AudioClip> clip, bool isLoop, float fade, float volume) {
  // Clip, timer and target are set before the change of state, because the FadeIn callbacks play
  // the clip and read the other two.
  _audioSource->setClip(std::move(clip));
  _audioSource->setLoop(isLoop);
  _timer.ResetTimer(fade);
  _targetVolume = volume;
  _stateMachine.Change(State::FadeIn);
  return _index;
}

void AudioSourceEx::Stop() { _stateMachine.Change(State::None); }

void AudioSourceEx::Stop(float fade) {
  const State state = _stateMachine.CurrentState();
  // A reset during FadeOut would start the fade over from _currentVolume and make the music louder
  // again; in None there is nothing to fade.
  if (state != State::Play && state != State::FadeIn) return;
  _timer.ResetTimer(fade);
  _stateMachine.Change(State::FadeOut);
}

void AudioSourceEx::PlaySE(const std::shared_ptr<const engine::AudioClip>& clip, float volumeRate) {
  // The level goes on the voice and the one-shot keeps a scale of 1, so this line also lifts the
  // zero that SetEffectVolume leaves there.
  _effectSource->setVolume(_effectVolume * volumeRate);
  _effectSource->PlayOneShot(clip, 1.0f);
}

void AudioSourceEx::SetVolume(float f) {
  _settingVolume = f;
  // A target of 0.8 at scale 0.5 gives 0.4. During a fade-in the next Update replaces this level
  // by the faded one; during a fade-out it becomes the new level that the fade scales down.
  _currentVolume = _targetVolume * f;
  _audioSource->setVolume(_currentVolume);
}

void AudioSourceEx::SetEffectVolume(float f) {
  _effectVolume = f;
  _effectSource->setVolume(0.0f);
}

void AudioSourceEx::Log() const {
  if (!IsPlaying()) return;
  const auto& clip = _audioSource->clip();
  engine::Log::Debugf("sound : {} : {}", clip ? clip->name() : "", Time());
}

void AudioSourceEx::SetupStateNone() {
  _stateMachine.Add(
      State::None,
      [this](State) {
        // Stop() and a finished fade-out both end here, so either way the voice is left without a
        // clip.
        _audioSource->Stop();
        _audioSource->setClip(nullptr);
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void AudioSourceEx::SetupStateFadeIn() {
  _stateMachine.Add(
      State::FadeIn,
      [this](State) {
        _audioSource->setVolume(0.0f);
        _audioSource->Play();
      },
      [this] {
        const bool done = _timer.UpdateTimer();
        // The last step overshoots a little before Play sets the full level.
        _currentVolume = _timer.TimeRate() * _targetVolume * _settingVolume;
        _audioSource->setVolume(_currentVolume);
        if (done) _stateMachine.Change(State::Play);
      },
      Machine::Empty);
}

void AudioSourceEx::SetupStatePlay() {
  _stateMachine.Add(
      State::Play,
      [this](State) {
        // No callback leaves this state: after a clip that does not loop has ended it is still
        // Play, which is why IsPlaying asks the voices and not the state.
        _currentVolume = _targetVolume * _settingVolume;
        _audioSource->setVolume(_currentVolume);
      },
      Machine::EmptyUpdate, Machine::Empty);
}

void AudioSourceEx::SetupStateFadeOut() {
  _stateMachine.Add(
      State::FadeOut, Machine::Empty,
      [this] {
        const bool done = _timer.UpdateTimer();
        // Scales the level the fade started from; _currentVolume itself stays.
        _audioSource->setVolume(_timer.InverseTimeRate() * _currentVolume);
        if (done) _stateMachine.Change(State::None);
      },
      Machine::Empty);
}

}  // namespace Brindle::SoundManager::Scripts
