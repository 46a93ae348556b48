#pragma once
#include "AppOptions.h"
#include "PlayerSettings.h"

namespace tinkerlight {

// How the window opens and what settings.ini remembers of it. The command
// line speaks for this run and wins over the file: --window WxH opens a
// window of that size even when the last run ended in fullscreen, and
// --fullscreen opens fullscreen whatever the file says.
struct WindowChoice {
  WindowSize size;
  bool fullscreen = false;
  // --window or --fullscreen chose it.
  bool fromCommandLine = false;
};

WindowChoice ChooseWindow(const AppOptions& options, const PlayerSettings& settings);

// The window as it stands: its size (when windowed) and its mode.
struct WindowState {
  WindowSize size;
  bool fullscreen = false;
  bool operator==(const WindowState& other) const {
    return size.width == other.size.width && size.height == other.size.height && fullscreen == other.fullscreen;
  }
};

// Writes into `settings` the window the run ended with, as the next run
// opens it, unless the command line chose it and the player left it as it
// opened: a window asked for once does not replace the player's own choice.
// Returns whether anything is to be written back.
bool RememberWindow(const WindowChoice& choice, const WindowState& opened, const WindowState& ended,
                    PlayerSettings& settings);

}  // namespace tinkerlight
