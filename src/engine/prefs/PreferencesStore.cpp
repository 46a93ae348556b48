/*
 * Opens a preferences store from a file and paces its flushes. Opening goes folder, lock,
 * database, in that order; a step that fails records a StoreTrouble in the Parts and ends in
 * ReadOnlyStore, so those paths return a store too. A damaged database takes one detour through
 * Recover before its outcome is judged. Later, the end-of-step call turns requests into Flush
 * calls and spaces out the retries.
 */
#include "engine/prefs/PreferencesStore.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/SqlitePreferencesStore.h"

namespace engine {
namespace {

constexpr const char* kNotKept = "the saved game is shown, but changes will not be saved until it can be written";

using Parts = SqlitePreferencesStore::Parts;

std::filesystem::path LockFileOf(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  // Appends to the file name without a separator, so prefs.db gives prefs.db.lock in the same
  // folder.
  lock += ".lock";
  return lock;
}

// Moves the damaged file aside and opens a fresh one in its place; empty
// `recovered` when the move failed (the file is then left alone).
PreferencesDatabase::OpenResult Recover(const std::filesystem::path& file, const std::string& reason,
                                        std::filesystem::path& recovered) {
  std::error_code error;
  recovered = MoveDamagedFileAside(file, error);
  if (recovered.empty()) {
    Log::Warnf("[Prefs] The preferences store {} is damaged ({}) and could not be moved aside ({}); {}.", file.string(),
               reason, error.message(), kNotKept);
    // The outcome keeps its default, Unavailable, so Open goes on to a read-only store with the
    // error of the move as the reason.
    PreferencesDatabase::OpenResult result;
    result.reason = error.message();
    result.systemError = error.value();
    return result;
  }
  Log::Warnf("[Prefs] The preferences store {} is damaged ({}); it was moved to {} and a fresh store was started.",
             file.string(), reason, recovered.string());
  return PreferencesDatabase::Open(file.string());
}

// The store of a file that cannot be written now: what it holds, and why.
std::unique_ptr<PreferencesStore> ReadOnlyStore(Parts parts, PreferenceMap values) {
  Log::Warnf("[Prefs] Cannot open the preferences store {} for writing ({}); {}.", parts.location,
             parts.trouble->detail, kNotKept);
  // An empty map may mean that the failed open never got as far as reading, so the file is read
  // once more without write access.
  parts.values = values.empty() ? PreferencesDatabase::ReadOnly(parts.location) : std::move(values);
  return std::make_unique<SqlitePreferencesStore>(std::move(parts));
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file) {
  Parts parts;
  parts.location = file.string();
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    parts.trouble = DiagnoseTrouble(file, 0, error.value(), "cannot create its folder: " + error.message());
    return ReadOnlyStore(std::move(parts), {});
  }
  // The lock comes before the database is opened, because a damaged file may then be moved aside,
  // which must not happen under a copy that is using it. Only HeldElsewhere stops here; with an
  // Unavailable lock the open itself decides whether the file can be written.
  parts.lock = StoreLock(LockFileOf(file));
  if (parts.lock.state() == StoreLock::State::HeldElsewhere) {
    parts.trouble = StoreTrouble{StoreTrouble::Kind::InUse, file.parent_path(),
                                 "another copy of the game is running with this data folder"};
    return ReadOnlyStore(std::move(parts), {});
  }
  auto result = PreferencesDatabase::Open(parts.location);
  if (result.outcome == PreferencesDatabase::Outcome::Damaged) {
    result = Recover(file, result.reason, parts.recoveredFrom);
  }
  if (result.outcome != PreferencesDatabase::Outcome::Ready) {
    parts.trouble = DiagnoseTrouble(file, result.code, result.systemError, result.reason);
    return ReadOnlyStore(std::move(parts), std::move(result.values));
  }
  Log::Debugf("[Prefs] Opened {} with {} key(s).", file.string(), result.values.size());
  parts.database = std::move(result.database);
  parts.values = std::move(result.values);
  return std::make_unique<SqlitePreferencesStore>(std::move(parts));
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
  Parts parts;
  parts.location = ":memory:";
  parts.database = PreferencesDatabase::Open(parts.location).database;
  return std::make_unique<SqlitePreferencesStore>(std::move(parts));
}

PreferencesStore& PreferencesStore::Current() { return Service<PreferencesStore>::Get(); }

void PreferencesStore::FlushAtEndOfStep() {
  if (!flushRequested_) return;
  if (stepsUntilRetry_ > 0) {
    --stepsUntilRetry_;
    return;
  }
  if (Flush()) {
    flushRequested_ = false;
  } else {
    // One less than the interval, because the step that finds 0 is the one that flushes: from 299,
    // the next 299 steps count down to 0 and the 300th after the failure tries again.
    stepsUntilRetry_ = kRetrySteps - 1;
  }
}

}  // namespace engine
