/*
 * Checks that a path is a regular file within a size limit, and reads such a file whole into a
 * string. ReadDataFile runs CheckDataFile first, then enforces the limit again while reading,
 * since the file may change in between. Failures put a reason into the optional error string
 * through Refuse.
 */
#include "engine/core/DataFile.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

bool Refuse(std::string_view reason, std::string* error) {
  if (error != nullptr) *error = reason;
  return false;
}

std::string Bytes(std::uintmax_t count) {
  // Shifting rounds down, so 1572864 bytes are shown as 1 MB.
  if (count >= (std::uintmax_t{1} << 20)) return fmt::format("{} MB", count >> 20);
  return fmt::format("{} bytes", count);
}

}  // namespace

bool CheckDataFile(const std::filesystem::path& path, std::uintmax_t limit, std::string* error) {
  std::error_code problem;
  const std::filesystem::file_status status = std::filesystem::status(path, problem);
  if (!std::filesystem::exists(status)) return Refuse("cannot be read", error);
  if (!std::filesystem::is_regular_file(status)) {
    return Refuse("is not a regular file (a folder, device or pipe is never read)", error);
  }
  const std::uintmax_t size = std::filesystem::file_size(path, problem);
  if (problem) return Refuse("cannot be read: " + problem.message(), error);
  if (size > limit) {
    return Refuse(fmt::format("holds {}, more than the {} such a file may hold", Bytes(size), Bytes(limit)), error);
  }
  return true;
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& path, std::uintmax_t limit, std::string* error) {
  if (!CheckDataFile(path, limit, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Refuse("cannot be read", error);
    return std::nullopt;
  }
  std::string text;
  std::array<char, std::size_t{64} << 10> chunk{};
  // Stops as soon as the limit is passed, so less than one chunk too many is held. The last, short
  // read sets the fail bit, yet gcount still tells how much arrived; that is why only bad() counts
  // as an error below.
  while (in && text.size() <= limit) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    Refuse("cannot be read", error);
    return std::nullopt;
  }
  if (text.size() > limit) {
    Refuse(fmt::format("grew beyond the {} such a file may hold while it was read", Bytes(limit)), error);
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
