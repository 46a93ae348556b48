#include "game/ui/riddle/RiddleSheetBesideConsole.h"

#include <algorithm>

#include "game/ui/kit/UiStyle.h"

namespace App::scripts::UI {
namespace {

// Two art pixels from the screen's top, the keyboard and the console: the
// room is tight, the paper's own edge and shadow set it apart.
constexpr float kMargin = 2.0f * UiStyle::kArtPixel;
// Right of the left menu's column, whose buttons stay up while the console is.
constexpr float kLeft = 38.0f * UiStyle::kArtPixel;
constexpr float kCanvasHeight = 1080.0f;

}  // namespace

SheetBesideConsole LayOutSheetBesideConsole(const TypingOverSheet& room) {
  const float consoleRight = room.console.x + room.console.w;
  const float bottom = room.keyboardTop + kMargin;
  const float height = kCanvasHeight - kMargin - bottom;
  const float width = consoleRight - kMargin - kLeft;
  // The console at the width at which its letters match the sheet's.
  const float matchedConsole = room.console.w * room.paperText / room.consoleText;

  SheetBesideConsole laid;
  laid.paperScale = std::min({1.0f, height / room.paper.y, width / (room.paper.x + matchedConsole)});
  const float paperWidth = room.paper.x * laid.paperScale;
  laid.consoleScale =
      std::min({1.0f, (width - paperWidth) / room.console.w, room.paperText * laid.paperScale / room.consoleSmallText});
  const float paperRight = consoleRight - room.console.w * laid.consoleScale - kMargin;
  laid.paperCentre = {(kLeft + paperRight) / 2.0f, bottom + height / 2.0f};
  return laid;
}

}  // namespace App::scripts::UI
