/*
 * Keeps preferences in an in-memory table and writes them to a database on request. Setters and
 * deletes change only the table, so a getter sees a new value at once, while the database receives
 * it at the next successful Flush. Flush hands the whole table to the database and marks its
 * changes as saved only after the write has succeeded.
 */
#include "engine/prefs/SqlitePreferencesStore.h"

#include "engine/core/Log.h"

namespace engine {

SqlitePreferencesStore::SqlitePreferencesStore(std::string location, std::unique_ptr<PreferencesDatabase> database,
                                               PreferenceMap values, std::filesystem::path recoveredFrom)
    : location_(std::move(location)),
      database_(std::move(database)),
      table_(std::move(values)),
      recoveredFrom_(std::move(recoveredFrom)) {}

bool SqlitePreferencesStore::HasKey(std::string_view key) const { return table_.Find(key) != nullptr; }

int SqlitePreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const PreferenceValue* value = table_.Find(key);
  // A value stored as the other type counts as absent, with no conversion: after SetString("a",
  // "5"), GetInt("a", 1) returns 1.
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
  if (!table_.HasPendingChanges()) return true;
  if (database_ == nullptr) {
    Log::Warnf("[Prefs] Cannot save {} change(s): the store {} is not open; they stay pending.", table_.PendingCount(),
               location_);
    return false;
  }
  std::string error;
  if (!database_->Write(table_, error)) {
    Log::Warnf("[Prefs] Saving {} change(s) to {} failed: {}; they stay pending.", table_.PendingCount(), location_,
               error);
    return false;
  }
  // This must follow the write. Marking the changes earlier would make a retry after a failure
  // find nothing pending and report success.
  table_.MarkFlushed();
  return true;
}

}  // namespace engine
