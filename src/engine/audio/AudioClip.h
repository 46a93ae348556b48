#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound the mixer plays: 16-bit samples at kSampleRate, one (played on both
// sides) or two interleaved channels. Short sounds are held in memory, as
// files and synthesised samples are converted on the way in; long ones (the
// music) stay in their file and are read a block at a time while they play
// (ClipReader). Clips never change once made and are shared between voices.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  // Channels of the mix; a clip has one or two.
  static constexpr int kChannels = 2;

  // The clip, or no clip and a message naming the source and the reason.
  struct Result {
    std::shared_ptr<const AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
  };

  // Where a streamed clip's samples lie: 16-bit little-endian PCM frames from
  // byte `dataOffset` of `file` on.
  struct StreamSource {
    std::filesystem::path file;
    std::uint64_t dataOffset = 0;
  };

  // Any WAV file SDL reads (PCM 8 to 32 bits, float, ADPCM), any rate, 1 to 8
  // channels, held whole in memory. A failure is also written to the log as an error.
  static Result LoadWav(const std::filesystem::path& path);
  // A 16-bit PCM WAV file at kSampleRate with one or two channels, left in its
  // file: only its header is read now. Any other WAV is held in memory as by
  // LoadWav, with a warning naming the file and what kept it from streaming.
  static Result StreamWav(const std::filesystem::path& path);
  // Interleaved samples in [-1, 1] with their own rate and channel count.
  static Result FromSamples(std::string name, std::span<const float> interleaved, int sampleRate, int channels);

  // A clip in memory: `samples` interleaved, `channels` (1 or 2) per frame, at kSampleRate.
  AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);
  // A clip streamed from its file.
  AudioClip(std::string name, int channels, std::size_t frames, StreamSource source);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  float duration() const { return static_cast<float>(frames_) / kSampleRate; }
  // In memory: the interleaved samples. Empty for a streamed clip.
  const std::vector<std::int16_t>& samples() const { return samples_; }
  const std::optional<StreamSource>& stream() const { return stream_; }
  // What the clip holds in memory, in bytes.
  std::size_t memoryBytes() const { return samples_.size() * sizeof(std::int16_t); }

 private:
  std::string name_;
  int channels_;
  std::size_t frames_;
  std::vector<std::int16_t> samples_;
  std::optional<StreamSource> stream_;
};

// 16-bit sample values as the mixer reads them: full scale is 32768.
constexpr float kSampleScale = 1.0f / 32768.0f;

}  // namespace engine
