#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // No allowed changes: SDL converts to whatever the hardware takes, so the
  // mixer always renders the clip format.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, AudioClip::kChannels, kBufferFrames, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  std::unique_ptr<AudioDevice> device(new AudioDevice(driver != nullptr ? driver : "unknown"));
  Mix_HookMusic(&AudioDevice::Fill, &mixer);
  return device;
}

AudioDevice::~AudioDevice() {
  // Unhooking waits for a buffer in progress, so the mixer is free afterwards.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* mixer, std::uint8_t* stream, int bytes) {
  constexpr int kFrameBytes = static_cast<int>(sizeof(float)) * AudioClip::kChannels;
  static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes / kFrameBytes));
}

}  // namespace engine
