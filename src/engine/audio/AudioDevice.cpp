#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(AudioClip::kChannels);
  wanted.samples = kBufferFrames;
  wanted.callback = &AudioDevice::Fill;
  wanted.userdata = &mixer;
  // No allowed changes: SDL converts to whatever the hardware takes, so the
  // mixer always renders the clip format.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (id == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  std::unique_ptr<AudioDevice> device(new AudioDevice(id, driver != nullptr ? driver : "unknown"));
  SDL_PauseAudioDevice(id, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  // Closing waits for a buffer in progress, so the mixer is free afterwards.
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* mixer, std::uint8_t* stream, int bytes) {
  constexpr int kFrameBytes = static_cast<int>(sizeof(float)) * AudioClip::kChannels;
  static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes / kFrameBytes));
}

}  // namespace engine
