/*
 * Turns calls on a source into mixer commands, remembering the voice id of its clip and of each
 * one-shot; id 0 means no voice. A source joins the audio system on its first successful Connect,
 * from Play or PlayOneShot. After that the system calls Sync to bring ids and time up to date, and
 * Disconnect when it goes away first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine {

AudioSource::~AudioSource() {
  // No system means the source was never connected or the system went first; either way there is
  // no mixer left to call.
  if (system_ == nullptr) return;
  StopVoices();
  system_->Unregister(*this);
}

// A failed lookup is not remembered, so a later call can still find a system. A successful one is
// kept, which is why the source registers only once with it.
AudioSystem* AudioSource::Connect(const char* action) {
  if (system_ == nullptr) {
    system_ = Service<AudioSystem>::Find();
    if (system_ == nullptr) {
      Log::Warnf("[Audio] {} on \"{}\" without an audio system; nothing plays", action, gameObject().name());
      return nullptr;
    }
    system_->Register(*this);
  }
  return system_;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  // Forgetting the voice as well as stopping it keeps the next Sync from reporting the old clip as
  // finished.
  if (system_ != nullptr && voice_ != 0) system_->mixer().Stop(voice_);
  voice_ = 0;
  time_ = 0.0f;
  clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (system_ != nullptr) system_->mixer().SetLoop(voice_, loop);
}

void AudioSource::setVolume(float volume) {
  // Written so that NaN comes out as silence.
  volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
  if (system_ == nullptr) return;
  system_->mixer().SetGain(voice_, volume_);
  // Each one-shot keeps its own scale, so a source at 0.5 plays a shot scaled by 0.4 at 0.2.
  for (const OneShot& shot : oneShots_) system_->mixer().SetGain(shot.id, volume_ * shot.scale);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warnf("[Audio] cannot play the disabled audio source on \"{}\"", gameObject().name());
    return;
  }
  if (clip_ == nullptr) {
    Log::Debugf("[Audio] audio source on \"{}\" has no clip to play", gameObject().name());
    return;
  }
  AudioSystem* system = Connect("Play");
  if (system == nullptr) return;
  // Without this the earlier voice would sound on under the new one, and its id, overwritten
  // below, could no longer stop it.
  system->mixer().Stop(voice_);
  time_ = 0.0f;
  voice_ = system->mixer().Start(clip_, volume_, loop_);
  if (voice_ == 0) Log::Warnf("[Audio] all {} voices are busy; \"{}\" not played", Mixer::kMaxVoices, clip_->name());
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!isActiveAndEnabled() || clip == nullptr) return;
  AudioSystem* system = Connect("PlayOneShot");
  if (system == nullptr) return;
  // Only negative scales are cut, and NaN becomes 0; a scale above 1 passes, so 1.5 at volume 0.5
  // gives 0.75.
  const float scale = std::max(0.0f, volumeScale);
  const VoiceId id = system->mixer().Start(clip, volume_ * scale, false);
  if (id == 0) {
    Log::Warnf("[Audio] all {} voices are busy; \"{}\" not played", Mixer::kMaxVoices, clip->name());
    return;
  }
  oneShots_.push_back({id, scale});
}

void AudioSource::Stop() {
  if (system_ != nullptr) StopVoices();
  voice_ = 0;
  time_ = 0.0f;
  oneShots_.clear();
}

// Needs a connected system. The ids stay as they are, so callers clear them unless the source is
// being destroyed.
void AudioSource::StopVoices() {
  system_->mixer().Stop(voice_);
  for (const OneShot& shot : oneShots_) system_->mixer().Stop(shot.id);
}

void AudioSource::setTime(float seconds) {
  if (system_ == nullptr || voice_ == 0) return;
  // A nonzero voice implies a clip: Play sets it only with one, and setClip resets it.
  const float clamped = std::clamp(seconds, 0.0f, clip_->duration());
  const auto frame = static_cast<std::size_t>(static_cast<double>(clamped) * AudioClip::kSampleRate);
  system_->mixer().Seek(voice_, frame);
  // Taken from the whole frame sought, not from `seconds`, so it agrees with what Sync will
  // report.
  time_ = static_cast<float>(frame) / AudioClip::kSampleRate;
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Sync(const Mixer& mixer, const std::vector<VoiceId>& ended) {
  const auto hasEnded = [&](VoiceId id) { return std::find(ended.begin(), ended.end(), id) != ended.end(); };
  std::erase_if(oneShots_, [&](const OneShot& shot) { return hasEnded(shot.id); });
  if (voice_ == 0) return false;
  const bool finished = hasEnded(voice_);
  const Mixer::Status status = mixer.StatusOf(voice_);
  // A voice that is gone without being in `ended` is cleared too, but returns false and so brings
  // no notification. Clearing comes before the return so that the callback finds the source
  // stopped and may call Play again.
  if (finished || !status.playing) {
    voice_ = 0;
    time_ = 0.0f;
    return finished;
  }
  time_ = static_cast<float>(status.frame) / AudioClip::kSampleRate;
  return false;
}

// Touches no mixer, as the system is being destroyed. The source can connect to another one later.
void AudioSource::Disconnect() {
  system_ = nullptr;
  voice_ = 0;
  time_ = 0.0f;
  oneShots_.clear();
}

}  // namespace engine
