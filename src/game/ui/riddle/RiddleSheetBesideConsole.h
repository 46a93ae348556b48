#pragma once
#include "engine/core/Math.h"

namespace App::scripts::UI {

// What the player reads and types with at once: a riddle sheet, the console
// and the on-screen keyboard. Sizes and places are canvas units, y up.
struct TypingOverSheet {
  engine::Vec2 paper;             // the sheet's paper at its own size
  float paperText = 0.0f;         // the size of the sheet's lines
  engine::Rect console;           // the console's frame where it stands alone
  float consoleText = 0.0f;       // the size of its typed letters
  float consoleSmallText = 0.0f;  // and of its smallest text, the title plate's
  float keyboardTop = 0.0f;       // the keyboard's upper edge
};

// Where the sheet goes and how large both are drawn.
struct SheetBesideConsole {
  float paperScale = 1.0f;
  engine::Vec2 paperCentre;
  // About the console's upper-right corner, which stays where it stands alone.
  float consoleScale = 1.0f;
};

// The sheet takes the room above the keyboard left of the console, right of
// the left menu's column, centred in it. A sheet too tall for that room is
// drawn smaller to fit its height. Where sheet and console do not fit side by
// side, both are drawn smaller, the console no further than to letters as
// large as the sheet's: the sheet keeps as much of its size as it can. No
// text of the sheet is drawn smaller than the console's smallest text.
SheetBesideConsole LayOutSheetBesideConsole(const TypingOverSheet& room);

}  // namespace App::scripts::UI
