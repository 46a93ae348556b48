/*
 * Stands in for the real preferences in tests: values live in a map as text, nothing reaches the
 * disk, and flushes are counted so that a test can tell when code asked for a save.
 */
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/prefs/PreferencesStore.h"

namespace analytics_test {

// A preferences store in a map that counts its flushes.
class FakePreferences final : public engine::PreferencesStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.contains(std::string(key)); }
  int GetInt(std::string_view key, int defaultValue) const override {
    const auto it = values_.find(std::string(key));
    // Integers are kept as decimal text, so std::stoi throws if the key was last set to text that
    // does not start with a number.
    return it == values_.end() ? defaultValue : std::stoi(it->second);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    const auto it = values_.find(std::string(key));
    return it == values_.end() ? std::string(defaultValue) : it->second;
  }
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = std::to_string(value); }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  void DeleteAll() override { values_.clear(); }
  bool Flush() override {
    // Reports success without writing; the values were already in the map.
    ++flushes;
    return true;
  }
  const std::filesystem::path& recoveredFrom() const override { return none_; }

  int flushes = 0;

 private:
  std::map<std::string, std::string> values_;
  std::filesystem::path none_;
};

}  // namespace analytics_test
