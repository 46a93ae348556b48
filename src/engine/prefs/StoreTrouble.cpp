/*
 * Turns a SQLite code and an errno into one kind of obstacle. The order of the checks decides when
 * several fit: a folder in the file's place, then what the codes say, and only then the
 * permissions found on disk.
 */
#include "engine/prefs/StoreTrouble.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

using Kind = StoreTrouble::Kind;

bool Writable(const std::filesystem::path& path) { return access(path.c_str(), W_OK) == 0; }

Kind KindOf(const std::filesystem::path& file, int sqliteCode, int systemError) {
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) return Kind::NotAFile;
  if ((sqliteCode & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) return Kind::DiskFull;
  // The low byte of an extended code is its primary code: SQLITE_READONLY_DBMOVED, 1032, masks to
  // 8, which is SQLITE_READONLY.
  if ((sqliteCode & 0xff) == SQLITE_READONLY || systemError == EROFS || systemError == EACCES || systemError == EPERM) {
    return Kind::ReadOnly;
  }
  if ((sqliteCode & 0xff) == SQLITE_BUSY || (sqliteCode & 0xff) == SQLITE_LOCKED) return Kind::InUse;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // Reached when the codes name none of the causes above. A missing file does not count as
  // blocked, but a folder that cannot be written still gives ReadOnly.
  const bool fileBlocked = std::filesystem::exists(file, ignored) && !Writable(file);
  if (fileBlocked || (std::filesystem::is_directory(folder, ignored) && !Writable(folder))) return Kind::ReadOnly;
  return Kind::Other;
}

}  // namespace

StoreTrouble DiagnoseTrouble(const std::filesystem::path& file, int sqliteCode, int systemError, std::string detail) {
  StoreTrouble trouble;
  trouble.kind = KindOf(file, sqliteCode, systemError);
  trouble.folder = file.has_parent_path() ? file.parent_path() : std::filesystem::current_path();
  trouble.detail = std::move(detail);
  return trouble;
}

}  // namespace engine
