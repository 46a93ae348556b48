#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// What a RIFF WAVE file's header says about its samples.
struct WavLayout {
  static constexpr int kPcm = 1;

  int format = 0;  // WAVE format tag; an extensible file gives its sub-format's
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint64_t dataOffset = 0;  // where the first sample starts
  std::uint64_t dataBytes = 0;   // as many as the file really holds
  // Empty when the header was read; otherwise what is wrong with the file.
  std::string error;
};

// Reads the header chunks ("fmt " and where "data" lies) and nothing else.
WavLayout ReadWavLayout(const std::filesystem::path& path);

}  // namespace engine
