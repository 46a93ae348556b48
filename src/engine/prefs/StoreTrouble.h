#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Why the preferences store cannot be written just now, as the player is to
// be told: what kind of obstacle, the folder it is in, and the system's own
// words for the log and the terminal.
struct StoreTrouble {
  enum class Kind {
    ReadOnly,  // the file or its folder may not be written
    DiskFull,
    InUse,     // another copy of the game holds the store
    NotAFile,  // something else (a folder) stands where the file belongs
    Other,
  };
  Kind kind = Kind::Other;
  std::filesystem::path folder;
  std::string detail;

  bool operator==(const StoreTrouble&) const = default;
};

// Names the obstacle behind a failed open or write of `file`: `sqliteCode`
// is SQLite's (extended) result code, `systemError` the errno behind it (0
// when none), `detail` the message to keep.
StoreTrouble DiagnoseTrouble(const std::filesystem::path& file, int sqliteCode, int systemError, std::string detail);

}  // namespace engine
