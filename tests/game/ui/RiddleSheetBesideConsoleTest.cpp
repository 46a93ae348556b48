/*
 * Tests how a riddle sheet and the console share the room above the keyboard. Each paper in the
 * table goes through LayOutSheetBesideConsole, which answers with a scale for the sheet, a scale
 * for the console and the sheet's centre. The test turns these back into edges on the canvas, y
 * up, and compares them with the left menu, the console, the keyboard and the screen's top.
 */
#include <gtest/gtest.h>

#include "game/ui/riddle/RiddleSheetBesideConsole.h"

namespace App::scripts::UI {
namespace {

// The console where it stands alone and the keyboard's upper edge, as the game builds them.
constexpr engine::Rect kConsole{1200.0f, 530.0f, 696.0f, 352.0f};
constexpr float kConsoleText = 48.0f;
constexpr float kKeyboardTop = 408.0f;
constexpr float kLeftMenuRight = 228.0f;
// The console's smallest own text, its title plate's.
constexpr float kConsoleTitleText = 30.0f;

struct Paper {
  const char* name;
  engine::Vec2 size;
  float text;
  bool fitsWhole;  // there is room for it and the console at their own sizes
};

const Paper kPapers[] = {
    {"narrow", {800.0f, 600.0f}, 40.0f, true},          {"usual", {1320.0f, 600.0f}, 40.0f, false},
    {"widest", {1560.0f, 600.0f}, 40.0f, false},        {"nine_lines", {1320.0f, 888.0f}, 40.0f, false},
    {"large_letters", {1320.0f, 700.0f}, 60.0f, false},
};

TEST(RiddleSheetBesideConsoleTest, TheSheetTakesTheRoomLeftOfTheConsoleAboveTheKeyboard) {
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.name);
    const SheetBesideConsole laid =
        LayOutSheetBesideConsole({paper.size, paper.text, kConsole, kConsoleText, kConsoleTitleText, kKeyboardTop});
    const engine::Vec2 drawn = paper.size * laid.paperScale;
    const float left = laid.paperCentre.x - drawn.x / 2.0f;
    const float bottom = laid.paperCentre.y - drawn.y / 2.0f;
    // The console shrinks towards its right edge, which stays at 1200 + 696 = 1896. At scale 0.5
    // it is 348 wide and its left edge moves to 1548.
    const float consoleLeft = kConsole.x + kConsole.w - kConsole.w * laid.consoleScale;
    EXPECT_GE(left, kLeftMenuRight - 0.01f) << "the left menu lies over the sheet";
    EXPECT_LT(left + drawn.x, consoleLeft) << "the console lies over the sheet";
    EXPECT_GT(bottom, kKeyboardTop) << "the keyboard lies over the sheet";
    EXPECT_LT(bottom + drawn.y, 1080.0f) << "the sheet runs off the screen";
    if (laid.consoleScale < 1.0f) {
      EXPECT_GE(kConsoleText * laid.consoleScale, paper.text * laid.paperScale - 0.01f)
          << "the console is made smaller than the sheet's words";
    }
    EXPECT_GE(paper.text * laid.paperScale, kConsoleTitleText * laid.consoleScale - 0.01f)
        << "the sheet's words are smaller than anything the console writes";
    EXPECT_LE(laid.consoleScale, 1.0f);
    // Holds both ways: "narrow" ends at 228 + 800 = 1028, short of 1200, and must keep both scales
    // at 1; "usual" would end at 1548, so something has to shrink.
    EXPECT_EQ(laid.paperScale == 1.0f && laid.consoleScale == 1.0f, paper.fitsWhole);
  }
}

}  // namespace
}  // namespace App::scripts::UI
