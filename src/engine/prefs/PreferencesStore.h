#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/StoreTrouble.h"

namespace engine {

// The key-value preferences store: integer and text values by key, kept in
// memory and written to disk only by Flush(). Each flush is one transaction,
// so a crash leaves either the previous or the new contents, never a mix.
//
// A key holds one value of one kind: setting an integer replaces a text of the
// same key and the other way round, and reading the other kind (GetInt of a
// text, GetString of an integer) gives the default. Texts are never parsed.
// A file that cannot be written (no rights, a folder in its place, a full
// disk, another copy of the game holding it) gives a store that still shows
// what the file holds and works for the session: its changes stay pending,
// trouble() says why, and flushes are tried again (never over the store of
// another copy, whose progress is newer than what this one read).
class PreferencesStore {
 public:
  // How many steps (5 s) a failed flush waits before it is tried again.
  static constexpr int kRetrySteps = 300;

  // Opens (or creates) the store file, and locks it against other copies of
  // the game. A damaged file is moved aside next to it (never deleted), the
  // reason is logged, and a fresh store starts; recoveredFrom() then names the
  // moved file. A file that cannot be written is read as it is.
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
  // Why the store cannot be written now (null while it can), and whether
  // changes are waiting for it.
  virtual const StoreTrouble* trouble() const { return nullptr; }
  virtual bool HasUnsavedChanges() const { return false; }

  // Asks for everything changed so far to be written once the current step
  // is over, together with the rest of that step's changes.
  void RequestFlush() { flushRequested_ = true; }
  bool flushRequested() const { return flushRequested_; }
  // Run once at the end of every step (PreferencesFlusher): flushes when a
  // flush was asked for; one that failed is tried again every kRetrySteps.
  void FlushAtEndOfStep();

  // The running store (installed with ServiceScope<PreferencesStore>).
  static PreferencesStore& Current();

 private:
  bool flushRequested_ = false;
  int stepsUntilRetry_ = 0;
};

}  // namespace engine
