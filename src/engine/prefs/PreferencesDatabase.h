#pragma once
#include <memory>
#include <string>

#include "engine/prefs/PreferenceTable.h"
#include "engine/prefs/SqliteConnection.h"

namespace engine {

// The store's SQLite file: one table of key/value rows, a WAL journal with
// synchronous=FULL so a commit that returned is on disk and a crash mid-commit
// leaves the previous contents. Automatic checkpoints are off because they
// stall a commit now and then; the WAL is folded into the file at open and
// close instead, where nobody waits on a frame (it grows by about a page per
// flush in between).
class PreferencesDatabase {
 public:
  enum class Outcome {
    Ready,
    Damaged,      // not a database, corrupt pages, or not our schema
    Unavailable,  // cannot be opened or written (missing rights, a folder in its place, ...)
  };
  struct OpenResult {
    Outcome outcome = Outcome::Unavailable;
    std::string reason;
    std::unique_ptr<PreferencesDatabase> database;
    // What an intact file holds, even when it then cannot be opened for writing.
    PreferenceMap values;
  };

  // `location` is a file path or ":memory:". A damaged file (and its journal)
  // is left exactly as it was found.
  static OpenResult Open(const std::string& location);
  ~PreferencesDatabase() = default;
  PreferencesDatabase(const PreferencesDatabase&) = delete;
  PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

  // Writes the table's pending changes in one transaction; on failure nothing
  // is written and `error` says why.
  bool Write(const PreferenceTable& table, std::string& error);

 private:
  PreferencesDatabase() = default;
  Outcome Prepare(bool fresh, std::string& reason);
  bool PrepareStatements(std::string& reason);
  bool WriteChanges(const PreferenceTable& table);
  void Checkpoint();

  SqliteConnection connection_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement remove_;
  SqliteStatement removeAll_;
};

}  // namespace engine
