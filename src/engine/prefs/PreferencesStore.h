#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The key-value preferences store: integer and text values by key, kept in
// memory and written to disk only by Flush(). Each flush is one transaction,
// so a crash leaves either the previous or the new contents, never a mix.
//
// A key holds one value of one kind: setting an integer replaces a text of the
// same key and the other way round, and reading the other kind (GetInt of a
// text, GetString of an integer) gives the default. Texts are never parsed.
// A file that cannot be opened at all (no rights, a folder in its place) gives
// a store that works for the session but fails every Flush.
class PreferencesStore {
 public:
  // Opens (or creates) the store file. A damaged or unreadable file is moved
  // aside next to it (never deleted), the reason is logged, and a fresh store
  // starts; recoveredFrom() then names the moved file.
  static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file);
  // A store that lives only in memory (tests, benchmarks baselines).
  static std::unique_ptr<PreferencesStore> InMemory();

  virtual ~PreferencesStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes every change since the last flush; false (and logged) on failure,
  // in which case the changes stay pending for the next flush.
  virtual bool Flush() = 0;

  // Where a damaged store was moved at Open, or empty.
  virtual const std::filesystem::path& recoveredFrom() const = 0;

  // The running store (installed with ServiceScope<PreferencesStore>).
  static PreferencesStore& Current();
};

}  // namespace engine
