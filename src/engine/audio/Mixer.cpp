#include "engine/audio/Mixer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kChannels = AudioClip::kChannels;

}  // namespace

Mixer::Voice* Mixer::Find(VoiceId id) {
  for (Voice& voice : voices_) {
    if (id != 0 && voice.id == id) return &voice;
  }
  return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
  std::lock_guard lock(mutex_);
  const auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.phase == Phase::Free; });
  if (slot == voices_.end() || clip == nullptr) return 0;
  *slot = Voice{nextId_++, Phase::Playing, std::move(clip), 0, loop, gain, gain, 0.0f, 0};
  return slot->id;
}

void Mixer::Glide(Voice& voice, float target, int frames) {
  voice.target = target;
  voice.rampLeft = frames;
  voice.step = (target - voice.gain) / static_cast<float>(frames);
}

void Mixer::Stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr) return;
  if (voice->phase == Phase::Playing) {
    voice->phase = Phase::Stopping;
    Glide(*voice, 0.0f, kStopFrames);
  } else if (voice->phase == Phase::Ended) {
    voice->phase = Phase::Stopped;
  }
}

void Mixer::SetGain(VoiceId id, float gain) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr || voice->phase != Phase::Playing || gain == voice->target) return;
  Glide(*voice, gain, kGainRampFrames);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->loop = loop;
}

void Mixer::Seek(VoiceId id, std::size_t frame) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr || voice->phase != Phase::Playing) return;
  const std::size_t length = voice->clip->frames();
  voice->frame = voice->loop && length > 0 ? frame % length : std::min(frame, length);
}

Mixer::Status Mixer::StatusOf(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* voice = Find(id);
  if (voice == nullptr || voice->phase != Phase::Playing) return {};
  return {true, voice->frame};
}

std::vector<VoiceId> Mixer::Collect() {
  std::vector<VoiceId> ended;
  // Clips are released after the lock is gone, so the audio thread never waits on a free.
  std::vector<std::shared_ptr<const AudioClip>> released;
  {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
      if (voice.phase != Phase::Ended && voice.phase != Phase::Stopped) continue;
      if (voice.phase == Phase::Ended) ended.push_back(voice.id);
      released.push_back(std::move(voice.clip));
      voice = Voice{};
    }
  }
  return ended;
}

std::size_t Mixer::ActiveVoices() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
    return v.phase == Phase::Playing || v.phase == Phase::Stopping;
  }));
}

void Mixer::Render(float* out, std::size_t frames) {
  std::fill(out, out + frames * kChannels, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.phase == Phase::Playing || voice.phase == Phase::Stopping) Mix(voice, out, frames);
  }
  std::transform(out, out + frames * kChannels, out, [](float s) { return std::clamp(s, -1.0f, 1.0f); });
}

void Mixer::Mix(Voice& voice, float* out, std::size_t frames) {
  const std::vector<float>& samples = voice.clip->samples();
  const std::size_t length = voice.clip->frames();
  for (std::size_t i = 0; i < frames; ++i) {
    if (voice.frame >= length) {
      voice.phase = voice.phase == Phase::Stopping ? Phase::Stopped : Phase::Ended;
      return;
    }
    if (voice.rampLeft > 0) {
      voice.gain = --voice.rampLeft == 0 ? voice.target : voice.gain + voice.step;
    } else if (voice.phase == Phase::Stopping) {
      voice.phase = Phase::Stopped;
      return;
    }
    const std::size_t at = voice.frame * kChannels;
    for (std::size_t c = 0; c < kChannels; ++c) out[i * kChannels + c] += samples[at + c] * voice.gain;
    // Wrapping at once keeps a looping voice's position inside the clip.
    if (++voice.frame == length && voice.loop) voice.frame = 0;
  }
  // A clip that ran out exactly at the end of the buffer has ended now, not next buffer.
  if (voice.frame >= length && voice.phase == Phase::Playing) voice.phase = Phase::Ended;
}

}  // namespace engine
