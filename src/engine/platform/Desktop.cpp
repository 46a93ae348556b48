/*
 * Hands addresses, files and folders to the desktop through SDL and wraps its clipboard. A request
 * to open something returns false and logs a warning when it is refused or SDL fails. OpenFile and
 * OpenFolder share OpenLocal, which checks the path and turns it into an address with FileUrl
 * before SDL sees it.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <system_error>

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

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

bool OpenLocal(const std::filesystem::path& path, bool folder) {
  // With an error code passed in, a missing or unreachable path reads as false instead of
  // throwing.
  std::error_code error;
  const bool right =
      folder ? std::filesystem::is_directory(path, error) : std::filesystem::is_regular_file(path, error);
  if (!path.is_absolute() || !right) {
    Log::Warnf("[Desktop] refusing to open \"{}\": not an absolute path to an existing {}", path.string(),
               folder ? "folder" : "file");
    return false;
  }
  const std::string url = Desktop::FileUrl(path);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warnf("[Desktop] cannot open {}: {}", path.string(), SDL_GetError());
    return false;
  }
  Log::Infof("[Desktop] opened {}", path.string());
  return true;
}

}  // namespace

std::string Desktop::FileUrl(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : path.lexically_normal().string()) {
    // Where char is signed, a byte above 0x7F would be negative and c >> 4 would index outside
    // kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      url += ch;
    } else {
      // A space, 0x20, becomes %20: the high four bits pick the 2, the low four the 0.
      url += '%';
      url += kHex[c >> 4U];
      url += kHex[c & 0xFU];
    }
  }
  return url;
}

bool Desktop::OpenFile(const std::filesystem::path& file) { return OpenLocal(file, false); }
bool Desktop::OpenFolder(const std::filesystem::path& folder) { return OpenLocal(folder, true); }

bool Desktop::SetClipboardText(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    Log::Warnf("[Desktop] clipboard unavailable: {}", SDL_GetError());
    return false;
  }
  return true;
}

std::string Desktop::GetClipboardText() {
  char* text = SDL_GetClipboardText();
  // Copied before SDL's buffer is freed; a null result becomes an empty string.
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace engine
