#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory, in the one format the mixer plays: 32-bit float
// samples, kChannels interleaved channels at kSampleRate. Files and
// synthesised samples are converted on the way in. Clips never change once
// made and are shared between voices.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // The clip, or no clip and a message naming the source and the reason.
  struct Result {
    std::shared_ptr<const AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
  };

  // Any WAV file SDL reads (PCM 8 to 32 bits, float, ADPCM), any rate, 1 to 8
  // channels. A failure is also written to the log as an error.
  static Result LoadWav(const std::filesystem::path& path);
  // Interleaved samples in [-1, 1] with their own rate and channel count.
  static Result FromSamples(std::string name, std::span<const float> interleaved, int sampleRate, int channels);

  const std::string& name() const { return name_; }
  // Interleaved, kChannels per frame.
  const std::vector<float>& samples() const { return samples_; }
  std::size_t frames() const { return samples_.size() / kChannels; }
  float duration() const { return static_cast<float>(frames()) / kSampleRate; }

  // `samples` must already be in the clip format; the factories convert.
  AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace engine
