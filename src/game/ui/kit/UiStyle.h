#pragma once
#include "SpritePalette.h"
#include "engine/core/Math.h"

namespace App::scripts::UI {

// The one look every window shares. Layouts are on the 1920x1080 reference
// canvas; the window shows it at a whole multiple of 320x180, so one pixel of
// the world view is 6 canvas units and UI art drawn at that size lines up
// with the world's pixels at every window size.
namespace UiStyle {

inline constexpr float kArtPixel = 6.0f;
// Every nine-slice frame of the ui atlas has a border of this many pixels.
inline constexpr int kFrameBorder = 4;

// Text sizes in canvas pixels. At 1280x720 a canvas pixel is two thirds of a
// window pixel, so the smallest text is still 20 window pixels tall.
inline constexpr float kTextSmall = 30.0f;
inline constexpr float kTextBody = 40.0f;
inline constexpr float kTextLarge = 48.0f;
inline constexpr float kTextTitle = 60.0f;

// Texts and plain fills in the sprites' own palette (content/sprites/palette.txt,
// made into SpritePalette.h by the build).
inline constexpr engine::Color kInk = SpritePalette::kOutline;
inline constexpr engine::Color kPaper = SpritePalette::kWhite;
inline constexpr engine::Color kShade = SpritePalette::kDeepShade;
inline constexpr engine::Color kSand = SpritePalette::kSand;
inline constexpr engine::Color kRed = SpritePalette::kRed;
inline constexpr engine::Color kYellow = SpritePalette::kYellow;
inline constexpr engine::Color kLeaf = SpritePalette::kLeaf;
inline constexpr engine::Color kBlue = SpritePalette::kBlue;
inline constexpr engine::Color kPurple = SpritePalette::kPurple;
inline constexpr engine::Color kMagenta = SpritePalette::kGlitchMagenta;
inline constexpr engine::Color kCyan = SpritePalette::kGlitchCyan;
// The veil behind tutorials and dialogs.
inline constexpr engine::Color kBackdrop = kInk.WithAlpha(0.6f);

// Canvas sorting orders, back to front. The letterbox bars sit at 150, over
// the world's UI and under the counter and every window; 1000 is the fades'.
inline constexpr int kOrderWorldUi = 100;  // the near icon's touch spot
inline constexpr int kOrderHud = 200;      // the bug counter
inline constexpr int kOrderWindows = 300;  // riddle windows
inline constexpr int kOrderMessage = 400;  // the message window and riddle sheets
// The item window, under the pad and the left menu: its memo button stays in reach.
inline constexpr int kOrderItem = 480;
inline constexpr int kOrderPause = 500;  // the pause menu's pages
// The on-screen pad and the left menu: a finger reaches A over a talk and B
// (the console) over the pause menu.
inline constexpr int kOrderPad = 520;
// The console with its keyboard and command list: typed into over a talk or the pause menu.
inline constexpr int kOrderConsole = 550;
// The hint window and its dimming layer, over the console it may be opened beside.
inline constexpr int kOrderHint = 580;
inline constexpr int kOrderMemo = 590;      // the memo pad, over the console and the riddles it helps with
inline constexpr int kOrderTutorial = 600;  // tutorials over everything in play
// The endings: the closing scenes' illustration sits under the talk over it
// (kOrderMessage); the end screen, its message, the result overlay that is
// captured for sharing and the share window go over everything in play.
inline constexpr int kOrderEndingPicture = 380;
inline constexpr int kOrderEnding = 650;
inline constexpr int kOrderEndingMessage = 660;
inline constexpr int kOrderResult = 670;
inline constexpr int kOrderShare = 700;
inline constexpr int kOrderDialog = 800;  // dialogs over everything
// The ads: the banner strip above the counter, the loading indicator and the
// way out of an ad that never comes up under the dialogs, and a test ad
// over everything but the fades, as a phone's ad covers the app.
inline constexpr int kOrderBanner = 210;
inline constexpr int kOrderAds = 780;
inline constexpr int kOrderAdCard = 900;

}  // namespace UiStyle
}  // namespace App::scripts::UI
