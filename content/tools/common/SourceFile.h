#pragma once
// The build tools read authored sources whole (sprite sheets, scores, world files). Each is checked
// to be a regular file of a sane size first: a source pointing at a device such as /dev/zero would be
// read forever. The tools do not link the engine, so they have this reader of their own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tinkerlight::tools {

// Far more than any authored source holds.
inline constexpr std::uintmax_t kSourceFileLimit = std::uintmax_t{16} << 20;

// The whole file, or nullopt with the reason in *error ("is not a regular file ...").
std::optional<std::string> ReadSourceFile(const std::filesystem::path& path, std::string* error);

}  // namespace tinkerlight::tools
