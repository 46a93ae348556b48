#include "WindowChoice.h"

namespace tinkerlight {

WindowChoice ChooseWindow(const AppOptions& options, const PlayerSettings& settings) {
  WindowChoice choice;
  choice.size = options.window.value_or(settings.window);
  choice.fromCommandLine = options.window.has_value() || options.fullscreen;
  // A size asked for on the command line means a window of that size, unless
  // --fullscreen is asked for as well.
  choice.fullscreen = options.fullscreen || (!options.window && settings.fullscreen);
  return choice;
}

bool RememberWindow(const WindowChoice& choice, const WindowState& opened, const WindowState& ended,
                    PlayerSettings& settings) {
  if (choice.fromCommandLine && ended == opened) return false;
  settings.fullscreen = ended.fullscreen;
  // Fullscreen keeps the windowed size to come back to.
  if (!ended.fullscreen) settings.window = ended.size;
  return true;
}

}  // namespace tinkerlight
