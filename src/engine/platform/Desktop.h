#pragma once
#include <string>
#include <string_view>

namespace engine {

// What the desktop offers the game beyond the window. Requires SDL's video
// subsystem for the clipboard.
namespace Desktop {

// Opens an http(s) address in the system browser. Any other scheme is refused
// (the game only ever links to web pages), with a log line.
bool OpenUrl(std::string_view url);
bool SetClipboardText(std::string_view text);
std::string GetClipboardText();

}  // namespace Desktop
}  // namespace engine
