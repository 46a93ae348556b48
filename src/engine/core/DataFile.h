#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The most a data file of the game (a map, a state list, a text table, an atlas) may hold: far more
// than any authored file, little enough to read whole.
inline constexpr std::uintmax_t kDataFileLimit = std::uintmax_t{16} << 20;
// Pictures, sounds and fonts, which their own libraries read: room for a long piece of music or a font
// of every script.
inline constexpr std::uintmax_t kMediaFileLimit = std::uintmax_t{256} << 20;

// Whether `path` is a regular file of at most `limit` bytes, so that reading it ends and fits in
// memory (a device such as /dev/zero, a pipe or a folder is refused). On failure *error says why, to
// follow the file's name in the caller's message: "is not a regular file ...".
bool CheckDataFile(const std::filesystem::path& path, std::uintmax_t limit, std::string* error);

// The whole file, after CheckDataFile; reading stops at the limit even if the file grows meanwhile.
std::optional<std::string> ReadDataFile(const std::filesystem::path& path, std::uintmax_t limit, std::string* error);

}  // namespace engine
