#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipReader.h"

namespace engine {

using VoiceId = std::uint64_t;

// Mixes the playing voices into interleaved float frames of the clip format.
// Render runs on the audio thread (or on the main thread for the silent
// output); everything else runs on the main thread. They meet under one lock,
// held only for short copies and for one buffer's mixing (which reads the
// next block of any streamed clip). The audio thread never allocates or frees:
// voices sit in fixed slots, each with a reader made on the main thread, and
// clips and readers are let go on the main thread.
//
// Gain changes glide over kGainRampFrames, so a volume changed every frame (a
// cross-fade) is a smooth line rather than steps; stopping fades out over
// kStopFrames instead of cutting the wave.
class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 64;
  static constexpr int kGainRampFrames = AudioClip::kSampleRate / 50;  // 20 ms
  static constexpr int kStopFrames = AudioClip::kSampleRate / 200;     // 5 ms

  struct Status {
    bool playing = false;
    std::size_t frame = 0;
  };

  // 0 when every slot is busy.
  VoiceId Start(std::shared_ptr<const AudioClip> clip, float gain, bool loop);
  void Stop(VoiceId id);
  void SetGain(VoiceId id, float gain);
  void SetLoop(VoiceId id, bool loop);
  void Seek(VoiceId id, std::size_t frame);
  // A voice's position; not playing once it ended or was stopped.
  Status StatusOf(VoiceId id) const;
  // Frees finished voices and returns those that ended on their own (reached
  // the end of a clip that does not loop, or a streamed file that could not be
  // read on, which is logged here) since the last call.
  std::vector<VoiceId> Collect();
  std::size_t ActiveVoices() const;

  // Writes `frames` frames of the mix to `out` (kChannels floats each).
  void Render(float* out, std::size_t frames);

 private:
  enum class Phase { Free, Playing, Stopping, Ended, Stopped };
  struct Voice {
    VoiceId id = 0;
    Phase phase = Phase::Free;
    std::unique_ptr<ClipReader> reader;
    std::size_t frame = 0;
    bool loop = false;
    float gain = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    int rampLeft = 0;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  static void Glide(Voice& voice, float target, int frames);
  static void Mix(Voice& voice, float* out, std::size_t frames);

  mutable std::mutex mutex_;
  std::array<Voice, kMaxVoices> voices_;
  VoiceId nextId_ = 1;
};

}  // namespace engine
