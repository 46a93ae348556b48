/*
 * Renames a damaged store and its SQLite side files to an unused, time-stamped name in the same
 * folder. FreeName picks the name first; the main file then moves before its companions, which
 * take the same new base name so SQLite still pairs them.
 */
#include "engine/prefs/DamagedFile.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/WallClock.h"

namespace engine {
namespace {

std::filesystem::path Companion(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path out = file;
  out += suffix;
  return out;
}

std::filesystem::path FreeName(const std::filesystem::path& file) {
  const std::tm local = WallClock::ToLocal(WallClock::Current().UtcNow());
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = fmt::format("{}.damaged-{}", file.string(), stamp);
  std::filesystem::path candidate = base;
  // A leftover -wal under the candidate name rules it out too, since it would otherwise be paired
  // with the wrong database. The first clash gives "-2", the next "-3".
  for (int n = 2; std::filesystem::exists(candidate) || std::filesystem::exists(Companion(candidate, "-wal")); ++n) {
    candidate = fmt::format("{}-{}", base, n);
  }
  return candidate;
}

}  // namespace

std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& file, std::error_code& error) {
  std::filesystem::path target = FreeName(file);
  std::filesystem::rename(file, target, error);
  if (error) return {};
  // A journal left behind would be replayed into the fresh store; moved along,
  // the aside copy still opens with whatever its journal held.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path companion = Companion(file, suffix);
    // A companion that does not exist is normal and skipped; a failed lookup falls through to the
    // error return.
    if (!std::filesystem::exists(companion, error) && !error) continue;
    if (!error) std::filesystem::rename(companion, Companion(target, suffix), error);
    if (error) return {};
  }
  return target;
}

}  // namespace engine
