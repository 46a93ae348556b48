/*
 * Loads a whole file into memory as raw bytes, or gives a short reason why not. The reasons lack a
 * subject and a path, because callers put their own in front.
 */
#include "SourceFile.h"

#include <array>
#include <fstream>
#include <system_error>

namespace tinkerlight::tools {

std::optional<std::string> ReadSourceFile(const std::filesystem::path& path, std::string* error) {
  const auto fail = [error](std::string reason) -> std::optional<std::string> {
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
  };
  std::error_code problem;
  const std::filesystem::file_status status = std::filesystem::status(path, problem);
  // Tested before the file type, so that a missing file is not described as a folder or device.
  if (!std::filesystem::exists(status)) return fail("cannot be read");
  if (!std::filesystem::is_regular_file(status)) return fail("is not a regular file (a folder, device or pipe)");
  const std::uintmax_t size = std::filesystem::file_size(path, problem);
  if (problem || size > kSourceFileLimit) {
    return fail("is larger than the " + std::to_string(kSourceFileLimit >> 20) + " MB a source may hold");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");
  std::string text;
  std::array<char, std::size_t{64} << 10> chunk{};
  // Reading stops at the limit even if the file grows meanwhile.
  while (in && text.size() <= kSourceFileLimit) {
    // The last read usually comes up short and sets the fail bit, yet gcount still holds what
    // arrived, so the append must follow at once. The text can pass the limit by one chunk at
    // most.
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Only bad() means a read error here, since fail() is also set by an ordinary end of file.
  if (in.bad()) return fail("cannot be read");
  if (text.size() > kSourceFileLimit) {
    return fail("is larger than the " + std::to_string(kSourceFileLimit >> 20) + " MB a source may hold");
  }
  return text;
}

}  // namespace tinkerlight::tools
