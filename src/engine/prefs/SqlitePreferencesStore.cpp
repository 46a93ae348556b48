/*
 * Serves reads and writes from the in-memory table and carries its pending changes to the database
 * on Flush. trouble_ and failureLogged_ record how saving stands: a failed flush sets both, and
 * one that writes its changes clears both.
 */
#include "engine/prefs/SqlitePreferencesStore.h"

#include "engine/core/Log.h"

namespace engine {

SqlitePreferencesStore::SqlitePreferencesStore(Parts parts)
    : location_(std::move(parts.location)),
      database_(std::move(parts.database)),
      table_(std::move(parts.values)),
      recoveredFrom_(std::move(parts.recoveredFrom)),
      lock_(std::move(parts.lock)),
      trouble_(std::move(parts.trouble)) {}

bool SqlitePreferencesStore::HasKey(std::string_view key) const { return table_.Find(key) != nullptr; }

int SqlitePreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const PreferenceValue* value = table_.Find(key);
  // A value of the other kind gives null here, just as an absent key does, so both fall back to
  // the default.
  const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
  return number != nullptr ? *number : defaultValue;
}

std::string SqlitePreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PreferenceValue* value = table_.Find(key);
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string(defaultValue);
}

void SqlitePreferencesStore::SetInt(std::string_view key, int value) { table_.Set(key, value); }

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
  table_.Set(key, std::string(value));
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) { table_.Delete(key); }

void SqlitePreferencesStore::DeleteAll() { table_.DeleteAll(); }

bool SqlitePreferencesStore::Flush() {
  // With nothing pending the file is not touched, so an existing trouble_ stays as it was.
  if (!table_.HasPendingChanges()) return true;
  if (database_ == nullptr && !OpenForWriting()) return false;
  PreferencesDatabase::Failure failure;
  if (!database_->Write(table_, failure)) {
    return Fail(DiagnoseTrouble(location_, failure.code, failure.systemError, failure.message));
  }
  // Comes only after the write succeeded; marking earlier would leave the changes of a failed
  // write out of the next flush.
  table_.MarkFlushed();
  failureLogged_ = false;
  if (trouble_) Log::Infof("[Prefs] Saving to {} works again; every change is saved.", location_);
  trouble_.reset();
  return true;
}

// Another copy of the game keeps its store: this one never writes over it.
bool SqlitePreferencesStore::OpenForWriting() {
  if (trouble_ && trouble_->kind == StoreTrouble::Kind::InUse) return Fail(*trouble_);
  auto result = PreferencesDatabase::Open(location_);
  if (result.outcome != PreferencesDatabase::Outcome::Ready) {
    return Fail(DiagnoseTrouble(location_, result.code, result.systemError, result.reason));
  }
  // The values this open read are dropped, since the table already holds what the session has
  // shown and changed.
  database_ = std::move(result.database);
  return true;
}

// Logged on the first failed flush and when the obstacle changes; retries
// that meet the same one stay quiet.
bool SqlitePreferencesStore::Fail(StoreTrouble trouble) {
  // The whole StoreTrouble is compared, so the same kind with a different message is logged again.
  // failureLogged_ is separate because trouble_ may already be set from opening, before any flush
  // has failed.
  if (!failureLogged_ || trouble_ != trouble) {
    Log::Warnf("[Prefs] Saving {} change(s) to {} failed: {}; they stay pending.", table_.PendingCount(), location_,
               trouble.detail);
  }
  failureLogged_ = true;
  trouble_ = std::move(trouble);
  return false;
}

}  // namespace engine
