/*
 * Tries the possible places in turn; the environment's folder and the build's are returned without
 * a check that they exist.
 */
#include "AssetPaths.h"

#include <cstdlib>
#include <system_error>

namespace tinkerlight {

std::filesystem::path FindAssetsDir(const char* argv0) {
  if (const char* env = std::getenv("TINKERLIGHT_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
  std::error_code error;
  const auto exe = std::filesystem::canonical("/proc/self/exe", error);
  // If the link to the running program cannot be resolved, a relative argv0 is taken from the
  // current folder.
  const auto exeDir = error ? std::filesystem::absolute(argv0).parent_path() : exe.parent_path();
  // For /opt/t/bin/game this tries /opt/t/bin/assets, then /opt/t/assets.
  for (const auto& candidate : {exeDir / "assets", exeDir.parent_path() / "assets"}) {
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return TINKERLIGHT_BUILD_ASSETS_DIR;
}

}  // namespace tinkerlight
