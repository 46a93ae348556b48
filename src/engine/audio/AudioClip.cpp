#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Converts raw samples of the given SDL format into the clip format.
constexpr int kMaxSourceChannels = 8;

AudioClip::Result Convert(std::string name, const Uint8* data, std::size_t bytes, SDL_AudioFormat format, int channels,
                          int rate) {
  if (rate <= 0 || channels <= 0 || channels > kMaxSourceChannels) {
    return {nullptr, fmt::format("sound \"{}\" has {} channels at {} Hz", name, channels, rate)};
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, AudioClip::kChannels,
                        AudioClip::kSampleRate) < 0) {
    return {nullptr, fmt::format("cannot convert sound \"{}\" ({} channels at {} Hz): {}", name, channels, rate,
                                 SDL_GetError())};
  }
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  const std::size_t usable = bytes - bytes % frameBytes;
  if (usable == 0) return {std::make_shared<const AudioClip>(std::move(name), std::vector<float>{}), {}};
  std::vector<Uint8> buffer(usable * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, usable);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(usable);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
    return {nullptr, fmt::format("cannot convert sound \"{}\": {}", name, SDL_GetError())};
  }
  const std::size_t converted = cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : usable;
  std::vector<float> samples(converted / sizeof(float));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  return {std::make_shared<const AudioClip>(std::move(name), std::move(samples)), {}};
}

}  // namespace

AudioClip::Result AudioClip::LoadWav(const std::filesystem::path& path) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  Result result;
  if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &length) == nullptr) {
    result.error = fmt::format("cannot load sound \"{}\": {}", path.string(), SDL_GetError());
  } else {
    result = Convert(path.stem().string(), data, length, spec.format, spec.channels, spec.freq);
    if (!result) result.error += fmt::format(" (file \"{}\")", path.string());
    SDL_FreeWAV(data);
  }
  if (!result) Log::Errorf("[Audio] {}", result.error);
  return result;
}

AudioClip::Result AudioClip::FromSamples(std::string name, std::span<const float> interleaved, int sampleRate,
                                         int channels) {
  Result result = Convert(std::move(name), reinterpret_cast<const Uint8*>(interleaved.data()), interleaved.size_bytes(),
                          AUDIO_F32SYS, channels, sampleRate);
  if (!result) Log::Errorf("[Audio] {}", result.error);
  return result;
}

}  // namespace engine
