#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One value per key: a key holds either an integer or a text, and writing the
// other kind replaces it.
using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The values as the game sees them, plus what changed since the last flush:
// the keys touched (their current value, or their absence, is what gets
// written) and whether everything was deleted first.
class PreferenceTable {
 public:
  PreferenceTable() = default;
  explicit PreferenceTable(PreferenceMap values) : values_(std::move(values)) {}

  const PreferenceValue* Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  void Delete(std::string_view key);
  void DeleteAll();

  const std::set<std::string, std::less<>>& dirtyKeys() const { return dirty_; }
  bool deleteAllPending() const { return deleteAll_; }
  bool HasPendingChanges() const { return deleteAll_ || !dirty_.empty(); }
  std::size_t PendingCount() const { return dirty_.size() + (deleteAll_ ? 1 : 0); }
  void MarkFlushed();

 private:
  void MarkDirty(std::string_view key);

  PreferenceMap values_;
  std::set<std::string, std::less<>> dirty_;
  bool deleteAll_ = false;
};

}  // namespace engine
