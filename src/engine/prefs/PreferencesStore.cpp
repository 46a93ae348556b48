/*
 * Decides what kind of store the game gets for a file, falling back to a memory-only one where the
 * disk cannot be used. Open creates the folder, tries the database, and on damage moves the file
 * aside and tries once more. The values read at open are handed to the store together with the
 * database, and each fallback logs its reason.
 */
#include "engine/prefs/PreferencesStore.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/SqlitePreferencesStore.h"

namespace engine {
namespace {

constexpr const char* kMemoryOnly = "settings and progress are kept in memory only and will not be saved";

// The null database is what makes the store memory-only; the values and the recovered path are
// still passed on.
std::unique_ptr<PreferencesStore> MemoryOnly(const std::filesystem::path& file, PreferenceMap values,
                                             std::filesystem::path recovered) {
  return std::make_unique<SqlitePreferencesStore>(file.string(), nullptr, std::move(values), std::move(recovered));
}

// Moves the damaged file aside and opens a fresh one in its place; empty
// `recovered` when the move failed (the file is then left alone).
PreferencesDatabase::OpenResult Recover(const std::filesystem::path& file, const std::string& reason,
                                        std::filesystem::path& recovered) {
  std::error_code error;
  recovered = MoveDamagedFileAside(file, error);
  if (recovered.empty()) {
    Log::Warnf("[Prefs] The preferences store {} is damaged ({}) and could not be moved aside ({}); {}.", file.string(),
               reason, error.message(), kMemoryOnly);
    // The default result is Unavailable with no database; the caller tells this case by the empty
    // recovered path.
    return {};
  }
  Log::Warnf("[Prefs] The preferences store {} is damaged ({}); it was moved to {} and a fresh store was started.",
             file.string(), reason, recovered.string());
  return PreferencesDatabase::Open(file.string());
}

}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file) {
  std::error_code error;
  // A bare file name has no parent, so there is no folder to create and error stays clear.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    Log::Warnf("[Prefs] Cannot create the folder of the preferences store {} ({}); {}.", file.string(), error.message(),
               kMemoryOnly);
    return MemoryOnly(file, {}, {});
  }
  auto result = PreferencesDatabase::Open(file.string());
  std::filesystem::path recovered;
  if (result.outcome == PreferencesDatabase::Outcome::Damaged) {
    result = Recover(file, result.reason, recovered);
    // Recover has already logged this case, so it returns before the second warning below.
    if (recovered.empty()) return MemoryOnly(file, {}, {});
  }
  if (result.outcome != PreferencesDatabase::Outcome::Ready) {
    // An intact file that cannot be written still shows the player's progress.
    Log::Warnf("[Prefs] Cannot open the preferences store {} ({}); {}.", file.string(), result.reason, kMemoryOnly);
    // recovered is set here when the damaged file was moved but the fresh one could not be opened.
    return MemoryOnly(file, std::move(result.values), std::move(recovered));
  }
  Log::Debugf("[Prefs] Opened {} with {} key(s).", file.string(), result.values.size());
  return std::make_unique<SqlitePreferencesStore>(file.string(), std::move(result.database), std::move(result.values),
                                                  std::move(recovered));
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
  // SQLite gives each ":memory:" connection its own empty database, so stores made here share
  // nothing and start with no values.
  auto result = PreferencesDatabase::Open(":memory:");
  return std::make_unique<SqlitePreferencesStore>(":memory:", std::move(result.database), PreferenceMap{},
                                                  std::filesystem::path{});
}

PreferencesStore& PreferencesStore::Current() { return Service<PreferencesStore>::Get(); }

}  // namespace engine
