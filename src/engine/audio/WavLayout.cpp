/*
 * Walks a WAVE file's chunks until it has both the format fields and the position of the sample
 * data, in whichever order they come. Problems are reported through the layout's error text rather
 * than thrown, and fields read before a failure stay filled in, so callers must check the error
 * first.
 */
#include "engine/audio/WavLayout.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

constexpr int kExtensible = 0xFFFE;
constexpr std::uint32_t kPlainFormatBytes = 16;
constexpr std::uint32_t kExtensibleFormatBytes = 40;

// Joins bytes stored lowest first, whatever the machine's own byte order: 44 AC 00 00 (hex) gives
// 0xAC44, or 44100. `count` may be at most 4.
std::uint32_t Little(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8U | bytes[i];
  return value;
}

// The "fmt " chunk's fields; false when it is too short to hold them.
bool ReadFormat(std::ifstream& in, std::uint32_t size, WavLayout& layout) {
  std::array<unsigned char, kExtensibleFormatBytes> bytes{};
  if (size < kPlainFormatBytes) return false;
  // Bytes beyond the extensible layout are left unread; the caller's seek passes over them.
  const std::uint32_t wanted = std::min<std::uint32_t>(size, kExtensibleFormatBytes);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), wanted)) return false;
  layout.format = static_cast<int>(Little(&bytes[0], 2));
  layout.channels = static_cast<int>(Little(&bytes[2], 2));
  layout.sampleRate = static_cast<int>(Little(&bytes[4], 4));
  layout.bitsPerSample = static_cast<int>(Little(&bytes[14], 2));
  // The sub-format GUID starts with the plain format tag.
  if (layout.format == kExtensible && wanted == kExtensibleFormatBytes) {
    layout.format = static_cast<int>(Little(&bytes[24], 2));
  }
  return true;
}

}  // namespace

WavLayout ReadWavLayout(const std::filesystem::path& path) {
  WavLayout layout;
  std::error_code sizeError;
  const std::uint64_t fileBytes = std::filesystem::file_size(path, sizeError);
  std::ifstream in(path, std::ios::binary);
  if (sizeError || !in) {
    layout.error = "cannot be opened";
    return layout;
  }
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(riff.data()) + 8, 4) != "WAVE") {
    layout.error = "is not a RIFF WAVE file";
    return layout;
  }
  bool haveFormat = false;
  bool haveData = false;
  std::array<unsigned char, 8> chunk{};
  while (!(haveFormat && haveData) && in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
    const std::uint32_t size = Little(&chunk[4], 4);
    // Taken before the chunk's body is read, so the seek below does not depend on how much was
    // consumed. A 5-byte chunk starting at 100 is followed by one at 106.
    const auto start = static_cast<std::uint64_t>(in.tellg());
    if (id == "fmt ") {
      if (!ReadFormat(in, size, layout)) {
        layout.error = fmt::format("has a \"fmt \" chunk of {} bytes, too short", size);
        return layout;
      }
      haveFormat = true;
    } else if (id == "data") {
      layout.dataOffset = start;
      // A cut-off file can promise more than it holds: with 1000 bytes declared and 600 left, this
      // gives 600.
      layout.dataBytes = std::min<std::uint64_t>(size, fileBytes - start);
      haveData = true;
    }
    // Chunks are padded to an even length.
    in.seekg(static_cast<std::streamoff>(start + size + (size & 1U)));
  }
  if (!haveFormat) layout.error = "has no \"fmt \" chunk";
  // When both chunks are missing, the message about the format stands.
  if (haveFormat && !haveData) layout.error = "has no \"data\" chunk";
  return layout;
}

}  // namespace engine
