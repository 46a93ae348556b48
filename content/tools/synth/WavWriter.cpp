/*
 * Converts samples to 16-bit PCM and writes them as a mono WAV file. The data goes to a temporary
 * file next to the target, which is renamed into place only after it has been written in full. A
 * failed write therefore leaves an existing target as it was.
 */
#include "synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "synth/SampleRate.h"

namespace synth {
namespace {

void Put16(std::ofstream& out, std::uint16_t value) {
  // WAV numbers are stored low byte first; shifting does this whatever the byte order of the
  // machine.
  const char bytes[2] = {static_cast<char>(value & 0xFFU), static_cast<char>(value >> 8U)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value & 0xFFFFU));
  Put16(out, static_cast<std::uint16_t>(value >> 16U));
}

void WriteContents(std::ofstream& out, const std::vector<std::int16_t>& pcm) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * kBytesPerSample);
  out.write("RIFF", 4);
  // Bytes that follow this field: 4 for "WAVE", 24 for the format chunk and 8 for the data header,
  // then the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // integer PCM
  Put16(out, kChannels);
  Put32(out, kSampleRate);
  // Bytes per second: 44100 * 1 * 2 = 88200.
  Put32(out, kSampleRate * kChannels * kBytesPerSample);
  Put16(out, kChannels * kBytesPerSample);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (const std::int16_t value : pcm) Put16(out, static_cast<std::uint16_t>(value));
}

}  // namespace

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
    // Clamping comes first, since a sample beyond full scale would not fit 16 bits. Full scale
    // maps to 32767 and -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
  });
  return pcm;
}

void WriteWav(const std::filesystem::path& file, std::span<const float> samples) {
  std::error_code error;
  // The error is not checked here: if the directory is missing, opening the file fails below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    WriteContents(out, ToPcm16(samples));
    // Flushing brings out write errors before the check. The block then closes the file ahead of
    // the rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(temp, error);
      throw std::runtime_error("cannot write " + file.string());
    }
  }
  std::filesystem::rename(temp, file, error);
  if (error) {
    // Copied first, because the remove below overwrites the error.
    const std::string reason = error.message();
    std::filesystem::remove(temp, error);
    throw std::runtime_error("cannot write " + file.string() + ": " + reason);
  }
}

}  // namespace synth
