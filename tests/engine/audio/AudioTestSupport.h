/*
 * Shared groundwork for the audio tests: it makes input with known contents, either as WAV files
 * on disk or as constant clips in memory, and offers a fixture that ties a runtime to a silent
 * audio system. Tests step the fixture's frames to move sound along without a device or real time.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/CoreRuntime.h"

namespace test_audio {

// Writes a 16-bit PCM WAV file.
inline void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate,
                     int channels) {
  std::ofstream out(path, std::ios::binary);
  // Numbers go out in the machine's own byte order, which matches WAV on little-endian hosts.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 36 of the 44 header bytes plus the data. 1000 samples give
  // 2036.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second; 44100 Hz stereo gives 176400.
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// A clip of constant level (easy to read back from a capture) lasting `seconds`.
inline std::shared_ptr<const engine::AudioClip> Level(float level, float seconds, const char* name = "level") {
  // The fraction is cut off: 0.5 s gives 22050 frames, and 0 s gives an empty clip.
  const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
  const std::vector<float> samples(frames * engine::AudioClip::kChannels, level);
  return engine::AudioClip::FromSamples(name, samples, engine::AudioClip::kSampleRate, engine::AudioClip::kChannels)
      .clip;
}

// A runtime with the silent audio output, stepped at 60 frames per second.
class SilentAudioTest : public ::testing::Test {
 protected:
  // The body runs once both members exist, and the destructor's body runs before either is
  // destroyed, so the runtime never steps a dead audio system.
  SilentAudioTest() { runtime.AddParticipant(audio); }
  ~SilentAudioTest() override { runtime.RemoveParticipant(audio); }

  engine::AudioSource& Source(const char* name = "Speaker") {
    return runtime.scene().CreateObject(name).AddComponent<engine::AudioSource>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.StepFrame();
  }

  engine::CoreRuntime runtime;
  engine::AudioSystem audio{engine::AudioOutput::Silent};
};

}  // namespace test_audio
