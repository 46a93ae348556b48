/*
 * Adds controller mappings from a file to SDL's list; a path that is not a regular file and a file
 * SDL cannot read both end in a logged warning and a count of 0.
 */
#include <SDL.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

int Input::PrepareControllerMappings(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    Log::Warnf("[Input] no controller mappings at {}; SDL's built-in list still applies", file.string());
    return 0;
  }
  const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
  if (added < 0) {
    Log::Warnf("[Input] cannot read controller mappings {}: {}", file.string(), SDL_GetError());
    return 0;
  }
  Log::Infof("[Input] {} controller mappings from {}", added, file.string());
  return added;
}

}  // namespace engine
