/*
 * Builds clips in the format the mixer plays, from WAV files or float samples. LoadWav and
 * FromSamples both end in Convert, which copies data that already fits and sends the rest through
 * SDL as floats and then through Quantise. StreamWav reads only the header and makes a clip that
 * points into its file, falling back to LoadWav when the layout does not match. The helpers only
 * return their failures; the public functions log them.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/WavLayout.h"
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxSourceChannels = 8;
constexpr int kStreamedBits = 16;

std::vector<std::int16_t> Quantise(std::span<const float> samples) {
  std::vector<std::int16_t> quantised(samples.size());
  std::transform(samples.begin(), samples.end(), quantised.begin(), [](float sample) {
    // Dividing by kSampleScale multiplies by 32768, so 0.5 becomes 16384 and -1.0 becomes -32768.
    // 1.0 becomes 32768, one more than 16 bits hold, and is clamped to 32767; without the clamp
    // the cast would wrap it to the negative end.
    const long value = std::lround(static_cast<double>(sample) / kSampleScale);
    return static_cast<std::int16_t>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
  });
  return quantised;
}

AudioClip::Result InMemory(std::string name, int channels, std::vector<std::int16_t> samples) {
  return {std::make_shared<const AudioClip>(std::move(name), channels, std::move(samples)), {}};
}

// Raw samples of the given SDL format into the clip format: 16-bit at the clip
// rate, mono kept mono and anything wider mixed down to stereo.
AudioClip::Result Convert(std::string name, const Uint8* data, std::size_t bytes, SDL_AudioFormat format, int channels,
                          int rate) {
  // Checked before any arithmetic: zero channels would make frameBytes zero and the remainder
  // below a division by zero, and the upper bound keeps the Uint8 casts exact.
  if (rate <= 0 || channels <= 0 || channels > kMaxSourceChannels) {
    return {nullptr, fmt::format("sound \"{}\" has {} channels at {} Hz", name, channels, rate)};
  }
  const int kept = std::min(channels, AudioClip::kChannels);
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  const std::size_t usable = bytes - bytes % frameBytes;
  if (format == AUDIO_S16SYS && rate == AudioClip::kSampleRate && channels == kept) {
    std::vector<std::int16_t> samples(usable / sizeof(std::int16_t));
    std::memcpy(samples.data(), data, usable);
    return InMemory(std::move(name), kept, std::move(samples));
  }
  // Through float, which SDL converts and resamples best; rounded to 16 bits after.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, static_cast<Uint8>(kept),
                        AudioClip::kSampleRate) < 0) {
    return {nullptr, fmt::format("cannot convert sound \"{}\" ({} channels at {} Hz): {}", name, channels, rate,
                                 SDL_GetError())};
  }
  // Comes after the build so that an unsupported format is still an error; without samples the
  // result is a valid clip of zero frames.
  if (usable == 0) return InMemory(std::move(name), kept, {});
  // SDL converts in place and may need up to len_mult times the input size on the way, so the
  // buffer is sized for that.
  std::vector<Uint8> buffer(usable * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, usable);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(usable);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
    return {nullptr, fmt::format("cannot convert sound \"{}\": {}", name, SDL_GetError())};
  }
  // len_cvt is set only by SDL_ConvertAudio. Float input already at the clip rate with one or two
  // channels needs no conversion, and its bytes are used as copied.
  const std::size_t converted = cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : usable;
  std::vector<float> samples(converted / sizeof(float));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  return InMemory(std::move(name), kept, Quantise(samples));
}

// Why a readable WAV cannot be streamed as it is, or nothing.
std::string WhyNotStreamable(const WavLayout& layout) {
  if (layout.format != WavLayout::kPcm || layout.bitsPerSample != kStreamedBits) {
    return fmt::format("format {} at {} bits, not 16-bit PCM", layout.format, layout.bitsPerSample);
  }
  if (layout.sampleRate != AudioClip::kSampleRate)
    return fmt::format("{} Hz, not {}", layout.sampleRate, AudioClip::kSampleRate);
  if (layout.channels < 1 || layout.channels > AudioClip::kChannels) {
    return fmt::format("{} channels, not one or two", layout.channels);
  }
  return {};
}

}  // namespace

// frames_ is declared before samples_, so the size is read before the vector is moved from;
// swapping the members would break it. Ten stereo samples make 5 frames, and channels must not be
// zero.
AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      frames_(samples.size() / static_cast<std::size_t>(channels)),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames, StreamSource source)
    : name_(std::move(name)), channels_(channels), frames_(frames), stream_(std::move(source)) {}

AudioClip::Result AudioClip::LoadWav(const std::filesystem::path& path) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  Result result;
  if (std::string problem; !CheckDataFile(path, kMediaFileLimit, &problem)) {
    result.error = fmt::format("cannot load sound \"{}\": the file {}", path.string(), problem);
  } else if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &length) == nullptr) {
    result.error = fmt::format("cannot load sound \"{}\": {}", path.string(), SDL_GetError());
  } else {
    result = Convert(path.stem().string(), data, length, spec.format, spec.channels, spec.freq);
    if (!result) result.error += fmt::format(" (file \"{}\")", path.string());
    // The clip owns its own copy of the samples, so SDL's buffer is freed on success and failure
    // alike.
    SDL_FreeWAV(data);
  }
  if (!result) Log::Errorf("[Audio] {}", result.error);
  return result;
}

AudioClip::Result AudioClip::StreamWav(const std::filesystem::path& path) {
  const WavLayout layout = ReadWavLayout(path);
  if (!layout.error.empty()) {
    Result failed{nullptr, fmt::format("cannot stream sound \"{}\": the file {}", path.string(), layout.error)};
    Log::Errorf("[Audio] {}", failed.error);
    return failed;
  }
  if (const std::string reason = WhyNotStreamable(layout); !reason.empty()) {
    Log::Warnf("[Audio] sound \"{}\" is {}; it is held in memory instead of streamed", path.string(), reason);
    return LoadWav(path);
  }
  // Whole frames only: with two channels a frame is 4 bytes, so 1002 data bytes give 250 frames.
  const auto frameBytes = static_cast<std::uint64_t>(layout.channels) * sizeof(std::int16_t);
  const auto frames = static_cast<std::size_t>(layout.dataBytes / frameBytes);
  return {std::make_shared<const AudioClip>(path.stem().string(), layout.channels, frames,
                                            StreamSource{path, layout.dataOffset}),
          {}};
}

AudioClip::Result AudioClip::FromSamples(std::string name, std::span<const float> interleaved, int sampleRate,
                                         int channels) {
  Result result = Convert(std::move(name), reinterpret_cast<const Uint8*>(interleaved.data()), interleaved.size_bytes(),
                          AUDIO_F32SYS, channels, sampleRate);
  if (!result) Log::Errorf("[Audio] {}", result.error);
  return result;
}

}  // namespace engine
