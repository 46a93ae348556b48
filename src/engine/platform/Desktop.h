#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What the desktop offers the game beyond the window. Requires SDL's video
// subsystem for the clipboard.
namespace Desktop {

// Opens an http(s) address in the system browser. Any other scheme is refused
// (the game only ever links to web pages), with a log line.
bool OpenUrl(std::string_view url);
// Opens a file the game wrote with the desktop's viewer for its kind, or a
// folder in the file manager. Only an absolute path to an existing regular
// file (a folder for OpenFolder) is handed on, as a file:// address to the
// desktop's opener, never through a shell; anything else is refused with a log line.
bool OpenFile(const std::filesystem::path& file);
bool OpenFolder(const std::filesystem::path& folder);
// The file:// address of an absolute path, every byte but the unreserved
// ones and '/' percent-encoded, so no character of the name reads as syntax.
std::string FileUrl(const std::filesystem::path& path);
bool SetClipboardText(std::string_view text);
std::string GetClipboardText();

}  // namespace Desktop
}  // namespace engine
