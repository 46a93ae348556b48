/*
 * Settles where a run keeps its files and makes those folders. Resolve computes paths without
 * creating anything, from the given root or else from environment variables with defaults under
 * the home folder. CreateAll then works on the disk and passes back only trouble with the data
 * folder.
 */
#include "engine/platform/AppPaths.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; without a home the defaults hang off the working directory.
  return home != nullptr && *home != '\0' ? std::filesystem::path(home) : std::filesystem::current_path();
}

// The XDG variable if it holds an absolute path (relative ones must be ignored), else the default.
std::filesystem::path XdgDir(const char* variable, const std::filesystem::path& fallback) {
  const char* value = std::getenv(variable);
  if (value != nullptr && *value != '\0') {
    std::filesystem::path path(value);
    if (path.is_absolute()) return path;
  }
  return fallback;
}

}  // namespace

AppPaths AppPaths::Resolve(const std::string& appName, const std::optional<std::filesystem::path>& root) {
  if (root) {
    const std::filesystem::path base = std::filesystem::absolute(*root);
    // A root of /tmp/t gives /tmp/t for data and config and /tmp/t/logs for state.
    return {base, base, base / "logs"};
  }
  const std::filesystem::path home = Home();
  return {XdgDir("XDG_DATA_HOME", home / ".local/share") / appName,
          XdgDir("XDG_CONFIG_HOME", home / ".config") / appName,
          XdgDir("XDG_STATE_HOME", home / ".local/state") / appName};
}

std::string AppPaths::CreateAll() const {
  std::string unusable;
  for (const auto& dir : {data, config, state}) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A folder that already exists sets no error.
    if (!error) continue;
    Log::Warnf("[Paths] cannot create {}: {}", dir.string(), error.message());
    if (dir == data && !std::filesystem::is_directory(dir)) {
      unusable = "cannot use the data folder " + dir.string() + ": " + error.message();
    }
  }
  return unusable;
}

}  // namespace engine
