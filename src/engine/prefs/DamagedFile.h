#pragma once
#include <filesystem>
#include <system_error>

namespace engine {

// Moves a damaged store file out of the way, with its -wal and -shm companions,
// to "<file>.damaged-<local date>-<time>" (a number appended when that name is
// taken), so the player's data is never deleted. Returns the new path of the
// store file, or empty with `error` set when it could not be moved.
std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
