#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace synth {

// Rounds -1..1 samples to 16-bit PCM values, clamping anything outside.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

// Writes a mono 16-bit PCM WAV file at kSampleRate, creating its folder. The
// file appears whole or not at all; failure throws std::runtime_error naming it.
void WriteWav(const std::filesystem::path& file, std::span<const float> samples);

}  // namespace synth
