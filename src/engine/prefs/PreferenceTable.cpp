/*
 * Keeps the current values and a set of touched keys apart, so a flush can write only what
 * changed; a touched key without a value means a deletion.
 */
#include "engine/prefs/PreferenceTable.h"

namespace engine {

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Writing an equal value leaves the key unmarked, so no needless write follows.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  MarkDirty(key);
}

void PreferenceTable::Delete(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  MarkDirty(key);
}

void PreferenceTable::DeleteAll() {
  values_.clear();
  // Earlier key marks are covered by the full deletion; keys set afterwards are marked again and
  // written after it.
  dirty_.clear();
  deleteAll_ = true;
}

void PreferenceTable::MarkFlushed() {
  dirty_.clear();
  deleteAll_ = false;
}

void PreferenceTable::MarkDirty(std::string_view key) {
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

}  // namespace engine
