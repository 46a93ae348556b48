/*
 * Keeps a fixed table of voices that Render sums into one float buffer, with control calls and
 * rendering taking turns under mutex_. Start claims a free slot; Stop, SetGain, SetLoop and Seek
 * only change a voice's fields, and the next Render acts on them. Mix marks a voice Ended when its
 * clip runs out, or Stopped when its fade is over. The slot stays taken until Collect empties it,
 * so without regular Collect calls Start runs out of slots.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kChannels = AudioClip::kChannels;

}  // namespace

// Free slots carry id 0 and a failed Start returns it, so 0 must never match a voice.
Mixer::Voice* Mixer::Find(VoiceId id) {
  for (Voice& voice : voices_) {
    if (id != 0 && voice.id == id) return &voice;
  }
  return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
  if (clip == nullptr) return 0;
  // Opening a streamed file and reading its first block happen here, outside the lock.
  auto reader = std::make_unique<ClipReader>(std::move(clip));
  std::lock_guard lock(mutex_);
  const auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.phase == Phase::Free; });
  // The unused reader is freed after the lock is released, because locals are destroyed in reverse
  // order.
  if (slot == voices_.end()) return 0;
  *slot = Voice{nextId_++, Phase::Playing, std::move(reader), 0, loop, gain, gain, 0.0f, 0};
  return slot->id;
}

// Starts from the gain reached so far, so a glide that interrupts another does not jump. `frames`
// must be above zero; going from 0.8 to 0.2 over 300 frames gives a step of -0.002.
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
    // The clip had already run out but was not collected yet; as Stopped it stays out of the list
    // Collect returns.
    voice->phase = Phase::Stopped;
  }
}

void Mixer::SetGain(VoiceId id, float gain) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  // Compares with the target, not the current gain: asking again for the same volume in mid-glide
  // would otherwise restart the ramp. A voice that is fading out is left alone, or it would rise
  // again.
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
  const std::size_t length = voice->reader->frames();
  // In a clip of 1000 frames, frame 2500 becomes 500 when looping and 1000 when not, which ends
  // the voice at the next mix. The length test avoids a modulo by zero.
  voice->frame = voice->loop && length > 0 ? frame % length : std::min(frame, length);
}

Mixer::Status Mixer::StatusOf(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* voice = Find(id);
  // A voice that is fading out already reads as not playing, though it can still be heard.
  if (voice == nullptr || voice->phase != Phase::Playing) return {};
  return {true, voice->frame};
}

std::vector<VoiceId> Mixer::Collect() {
  std::vector<VoiceId> ended;
  // Readers (and their clips) are released after the lock is gone, so the audio thread never waits on a free.
  std::vector<std::unique_ptr<ClipReader>> released;
  {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
      if (voice.phase != Phase::Ended && voice.phase != Phase::Stopped) continue;
      if (voice.phase == Phase::Ended) ended.push_back(voice.id);
      released.push_back(std::move(voice.reader));
      // Sets the id to 0 and the phase to Free; the reader has been moved out, so nothing is freed
      // under the lock.
      voice = Voice{};
    }
  }
  for (const auto& reader : released) {
    if (!reader->failed()) continue;
    Log::Errorf("[Audio] \"{}\" could not be read past {:.2f} s; \"{}\" stopped there",
                reader->clip().stream()->file.string(),
                static_cast<double>(reader->failedAt()) / AudioClip::kSampleRate, reader->clip().name());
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
  // Clamps only the finished sum: 0.7 + 0.6 - 0.5 comes out as 0.8, while clamping after the
  // second voice would give 0.5.
  std::transform(out, out + frames * kChannels, out, [](float s) { return std::clamp(s, -1.0f, 1.0f); });
}

void Mixer::Mix(Voice& voice, float* out, std::size_t frames) {
  ClipReader& reader = *voice.reader;
  const std::size_t length = reader.frames();
  // A mono clip's one channel plays on both sides.
  const auto width = static_cast<std::size_t>(reader.channels());
  // 0 for mono, so both sides read the same sample, and 1 for stereo.
  const std::size_t right = width - 1;
  // A voice whose data runs out during its fade counts as stopped, not as ended on its own.
  const auto end = [&voice] { voice.phase = voice.phase == Phase::Stopping ? Phase::Stopped : Phase::Ended; };
  std::size_t i = 0;
  while (i < frames) {
    const std::span<const std::int16_t> run =
        voice.frame < length ? reader.At(voice.frame) : std::span<const std::int16_t>{};
    if (run.empty()) return end();
    // A run is measured in samples, not frames: 512 samples of a stereo clip are 256 frames.
    const std::size_t count = std::min(run.size() / width, frames - i);
    for (std::size_t k = 0; k < count; ++k) {
      if (voice.rampLeft > 0) {
        // The last ramp frame takes the target itself, so rounding errors from the repeated steps
        // do not remain.
        voice.gain = --voice.rampLeft == 0 ? voice.target : voice.gain + voice.step;
      } else if (voice.phase == Phase::Stopping) {
        voice.phase = Phase::Stopped;
        return;
      }
      const float gain = voice.gain * kSampleScale;
      out[i * kChannels] += static_cast<float>(run[k * width]) * gain;
      out[i * kChannels + 1] += static_cast<float>(run[k * width + right]) * gain;
      ++i;
      // Wrapping at once keeps a looping voice's position inside the clip.
      if (++voice.frame == length && voice.loop) {
        voice.frame = 0;
        // The run in hand stops at the clip's end, so the outer loop must fetch a new one for
        // frame 0.
        break;
      }
    }
  }
  // A clip that ran out exactly at the end of the buffer has ended now, not next buffer.
  if (voice.frame >= length && voice.phase == Phase::Playing) voice.phase = Phase::Ended;
}

}  // namespace engine
