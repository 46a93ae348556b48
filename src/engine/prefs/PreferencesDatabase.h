#pragma once
#include <memory>
#include <string>

#include "engine/prefs/PreferenceTable.h"
#include "engine/prefs/SqliteConnection.h"

namespace engine {

// The store's SQLite file: one table of key/value rows, a WAL journal with
// synchronous=FULL so a commit that returned is on disk and a crash mid-commit
// leaves the previous contents. The WAL is folded back into the file at open,
// at close, and after a write that leaves it kCheckpointPages long, so it
// never grows past about that many pages however long the game is played.
class PreferencesDatabase {
 public:
  enum class Outcome {
    Ready,
    Damaged,      // not a database, corrupt pages, or not our schema
    Unavailable,  // cannot be opened or written (missing rights, a folder in its place, ...)
  };
  // About 128 KB of WAL at SQLite's 4 KB pages: one checkpoint every few
  // dozen saves, each folding in a few pages.
  static constexpr int kCheckpointPages = 32;

  // What went wrong, in SQLite's code and the system's errno behind it.
  struct Failure {
    int code = 0;
    int systemError = 0;
    std::string message;
  };
  struct OpenResult {
    Outcome outcome = Outcome::Unavailable;
    std::string reason;
    int code = 0;
    int systemError = 0;
    std::unique_ptr<PreferencesDatabase> database;
    // What an intact file holds, even when it then cannot be opened for writing.
    PreferenceMap values;
  };

  // `location` is a file path or ":memory:". A damaged file (and its journal)
  // is left exactly as it was found.
  static OpenResult Open(const std::string& location);
  // Reads an intact file that cannot be opened for writing (a read-only file
  // or folder, a full disk, a store another copy holds); empty on failure.
  static PreferenceMap ReadOnly(const std::string& location);
  ~PreferencesDatabase() = default;
  PreferencesDatabase(const PreferencesDatabase&) = delete;
  PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

  // Writes the table's pending changes in one transaction; on failure nothing
  // is written and `failure` says why.
  bool Write(const PreferenceTable& table, Failure& failure);

 private:
  PreferencesDatabase() = default;
  Outcome Prepare(bool fresh, std::string& reason);
  bool PrepareStatements(std::string& reason);
  bool WriteChanges(const PreferenceTable& table);
  Failure LastFailure() const;
  void Checkpoint();
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

  SqliteConnection connection_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement remove_;
  SqliteStatement removeAll_;
  int walPages_ = 0;
};

}  // namespace engine
