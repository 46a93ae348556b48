/*
 * Passes web addresses and clipboard text between the game and SDL, turning SDL's error codes into
 * a bool and a log line. String views are copied into strings first because SDL needs
 * null-terminated text.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool Desktop::OpenUrl(std::string_view url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web) {
    Log::Warnf("[Desktop] refusing to open \"{}\": only http and https addresses are opened", url);
    return false;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warnf("[Desktop] cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  Log::Infof("[Desktop] opened {}", url);
  return true;
}

bool Desktop::SetClipboardText(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    Log::Warnf("[Desktop] clipboard unavailable: {}", SDL_GetError());
    return false;
  }
  return true;
}

std::string Desktop::GetClipboardText() {
  // SDL allocates the text it returns, so it is copied out and then freed with SDL's own function;
  // a null result becomes an empty string.
  char* text = SDL_GetClipboardText();
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace engine
