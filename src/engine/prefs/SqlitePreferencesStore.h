#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceTable.h"
#include "engine/prefs/PreferencesDatabase.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/StoreLock.h"

namespace engine {

// The store as the game uses it: every read and write works on the in-memory
// table, and Flush hands the pending changes to the database file. Without a
// database (the file could not be opened for writing) the store still works
// for the session; each flush tries to open the file again, unless another
// copy of the game holds it, and keeps its changes pending until it can.
class SqlitePreferencesStore final : public PreferencesStore {
 public:
  struct Parts {
    std::string location;
    std::unique_ptr<PreferencesDatabase> database;
    PreferenceMap values;
    std::filesystem::path recoveredFrom;
    StoreLock lock;
    std::optional<StoreTrouble> trouble;
  };
  explicit SqlitePreferencesStore(Parts parts);

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;
  const std::filesystem::path& recoveredFrom() const override { return recoveredFrom_; }
  const StoreTrouble* trouble() const override { return trouble_ ? &*trouble_ : nullptr; }
  bool HasUnsavedChanges() const override { return table_.HasPendingChanges(); }

 private:
  bool OpenForWriting();
  bool Fail(StoreTrouble trouble);

  std::string location_;
  std::unique_ptr<PreferencesDatabase> database_;
  PreferenceTable table_;
  std::filesystem::path recoveredFrom_;
  StoreLock lock_;
  std::optional<StoreTrouble> trouble_;
  bool failureLogged_ = false;
};

}  // namespace engine
