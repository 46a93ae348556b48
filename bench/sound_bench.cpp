// What the sound manager costs the frame thread and the audio thread, with the
// game's own rendered sounds (<build>/assets/sound):
// - taking charge (SoundManager::Awake through its prefab), beside decoding all
//   fifteen files into stereo float in memory, which is how it once started;
// - starting a streamed piece (opening its file and reading the first block);
// - mixing one device buffer of streamed music, beside the same music in memory.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/sound/SoundAssetFolder.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundManagerPrefab.h"

namespace {

using Brindle::SoundManager::Scripts::LoadSoundAssets;
using Brindle::SoundManager::Scripts::SoundManager;
using Brindle::SoundManager::Scripts::SoundManagerPrefab;
using Brindle::SoundManager::Scripts::SoundStorage;

const std::filesystem::path kSounds = std::filesystem::path(TINKERLIGHT_BUILD_ASSETS_DIR) / "sound";

template <class E>
void AddFiles(std::vector<std::filesystem::path>& files) {
  for (const auto& entry : Brindle::Utility::EnumTable<E>())
    files.push_back(kSounds / (std::string(entry.name) + ".wav"));
}

std::vector<std::filesystem::path> EverySoundFile() {
  std::vector<std::filesystem::path> files;
  AddFiles<SoundManager::BGM>(files);
  AddFiles<SoundManager::SE>(files);
  return files;
}

// What the manager's sounds hold in memory, loaded as it loads them.
double ClipMegabytes() {
  std::size_t bytes = 0;
  for (const auto& list : {LoadSoundAssets<SoundManager::BGM>(kSounds, SoundStorage::Streamed),
                           LoadSoundAssets<SoundManager::SE>(kSounds, SoundStorage::InMemory)}) {
    for (const auto& entry : list) bytes += entry.Clip ? entry.Clip->memoryBytes() : 0;
  }
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_SoundManagerTakesCharge(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
  engine::CoreRuntime runtime;
  engine::AudioSystem audio(engine::AudioOutput::Silent);
  runtime.AddParticipant(audio);
  for (auto _ : state) {
    engine::GameObject& object = runtime.scene().Instantiate(SoundManagerPrefab(kSounds), "SoundManager");
    state.PauseTiming();
    runtime.scene().Destroy(object);
    runtime.StepFrame();
    state.ResumeTiming();
  }
  state.counters["clip_MB"] = ClipMegabytes();
  runtime.RemoveParticipant(audio);
}
BENCHMARK(BM_SoundManagerTakesCharge)->Unit(benchmark::kMillisecond);

void BM_DecodeEverySoundToStereoFloat(benchmark::State& state) {
  const std::vector<std::filesystem::path> files = EverySoundFile();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& file : files) {
      SDL_AudioSpec spec;
      Uint8* data = nullptr;
      Uint32 length = 0;
      if (SDL_LoadWAV(file.c_str(), &spec, &data, &length) == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
      }
      SDL_AudioCVT cvt;
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, spec.freq);
      std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
      std::copy(data, data + length, buffer.begin());
      cvt.buf = buffer.data();
      cvt.len = static_cast<int>(length);
      SDL_ConvertAudio(&cvt);
      std::vector<float> samples(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
      std::copy_n(reinterpret_cast<const float*>(buffer.data()), samples.size(), samples.begin());
      benchmark::DoNotOptimize(samples.data());
      bytes += samples.size() * sizeof(float);
      SDL_FreeWAV(data);
    }
  }
  state.counters["clip_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DecodeEverySoundToStereoFloat)->Unit(benchmark::kMillisecond);

void BM_StartStreamedMusic(benchmark::State& state) {
  const auto clip = engine::AudioClip::StreamWav(kSounds / "Game.wav").clip;
  engine::Mixer mixer;
  for (auto _ : state) {
    const engine::VoiceId id = mixer.Start(clip, 1.0f, true);
    state.PauseTiming();
    mixer.Stop(id);
    std::vector<float> out(std::size_t{engine::Mixer::kStopFrames} * 2 * engine::AudioClip::kChannels);
    mixer.Render(out.data(), out.size() / engine::AudioClip::kChannels);
    mixer.Collect();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartStreamedMusic)->Unit(benchmark::kMicrosecond);

// One device buffer of the world's music, arg 1 streamed from its file, arg 0 held in memory.
void BM_MixOneBuffer(benchmark::State& state) {
  const auto path = kSounds / "Game.wav";
  const auto clip =
      state.range(0) != 0 ? engine::AudioClip::StreamWav(path).clip : engine::AudioClip::LoadWav(path).clip;
  engine::Mixer mixer;
  mixer.Start(clip, 0.8f, true);
  std::vector<float> out(std::size_t{engine::AudioDevice::kBufferFrames} * engine::AudioClip::kChannels);
  for (auto _ : state) {
    mixer.Render(out.data(), engine::AudioDevice::kBufferFrames);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixOneBuffer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
