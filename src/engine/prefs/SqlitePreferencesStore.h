#pragma once
#include <memory>
#include <string>

#include "engine/prefs/PreferenceTable.h"
#include "engine/prefs/PreferencesDatabase.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

// The store as the game uses it: every read and write works on the in-memory
// table, and Flush hands the pending changes to the database file. Without a
// database (the file could not be opened) the store still works for the
// session, but every flush fails and keeps its changes pending.
class SqlitePreferencesStore final : public PreferencesStore {
 public:
  SqlitePreferencesStore(std::string location, std::unique_ptr<PreferencesDatabase> database, PreferenceMap values,
                         std::filesystem::path recoveredFrom);

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Flush() override;
  const std::filesystem::path& recoveredFrom() const override { return recoveredFrom_; }

 private:
  std::string location_;
  std::unique_ptr<PreferencesDatabase> database_;
  PreferenceTable table_;
  std::filesystem::path recoveredFrom_;
};

}  // namespace engine
