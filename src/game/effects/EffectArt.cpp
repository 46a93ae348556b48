/*
 * Holds the effects' pixel art as rows of character codes and turns it into one packed image. Pack
 * measures and checks the frames, lays them out from left to right and paints each through the
 * palette, recording where it landed. Sheet uploads that image to the current renderer's device
 * and shares the result among its callers for as long as one of them holds it.
 */
#include "game/effects/EffectArt.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/effects/EffectSheet.h"

namespace App::scripts::Effect {
namespace {

struct PaletteEntry {
  char code;
  std::uint32_t argb;
};

// The codes of the game's palette that the effects use.
constexpr PaletteEntry kPalette[] = {
    {'k', 0xFF1B1A26u},  // outline
    {'K', 0xFF3B3347u},  // deep shade
    {'w', 0xFFF4F0E4u},  // white
    {'y', 0xFFF4D35Eu},  // yellow
    {'c', 0xFF8FD8E8u},  // water light
    {'b', 0xFF4F8FD6u},  // blue
    {'p', 0xFFB05CC8u},  // purple
    {'P', 0xFF5A2D7Au},  // dark purple
    {'m', 0xFFFF3EA5u},  // glitch magenta
    {'z', 0xFF3EF0FFu},  // glitch cyan
};

// Transparent is a valid answer and differs from nullopt, which marks a code missing from the
// palette and makes Paint throw.
std::optional<std::uint32_t> ColorOf(char code) {
  if (code == '.') return 0x00000000u;
  for (const PaletteEntry& entry : kPalette) {
    if (entry.code == code) return entry.argb;
  }
  return std::nullopt;
}

constexpr std::string_view kSparkle0[] = {
    ".......", ".......", ".......", "...w...", ".......", ".......", ".......",
};
constexpr std::string_view kSparkle1[] = {
    ".......", ".......", "...y...", "..ywy..", "...y...", ".......", ".......",
};
constexpr std::string_view kSparkle2[] = {
    ".......", "...y...", "...w...", ".ywwwy.", "...w...", "...y...", ".......",
};
constexpr std::string_view kSparkle3[] = {
    "...y...", "...w...", "..cwc..", "ywwwwwy", "..cwc..", "...w...", "...y...",
};
// Sweeps downwards: the glow trails above the core.
constexpr std::string_view kScan[] = {
    "...c...c...c...c...c...c...c...c....", "..c.c.c.c.c.c.c.c.c.c.c.c.c.c.c.c.c.",
    ".cccccccccccccccccccccccccccccccccc.", "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwb",
    "..bcbcbcbcbcbcbcbcbcbcbcbcbcbcbcbc..",
};
constexpr std::string_view kCornerUpLeft[] = {"wccc", "c...", "c...", "c..."};
constexpr std::string_view kCornerUpRight[] = {"cccw", "...c", "...c", "...c"};
constexpr std::string_view kCornerDownLeft[] = {"c...", "c...", "c...", "wccc"};
constexpr std::string_view kCornerDownRight[] = {"...c", "...c", "...c", "cccw"};
// Torn blocks of the bug colours, with holes the world shows through.
constexpr std::string_view kMozaic[] = {
    "mmmmzzzz....PPPP", "mmmmzzzz....PPPP", "mmmmzzzz....PPPP", "mmmmzzzz....PPPP",
    "..zzzzmmmmkkkk..", "..zzzzmmmmkkkk..", "wwwwkkkkmmmmzzzz", "wwwwkkkkmmmmzzzz",
    "PPPPmmmmzzzz....", "PPPPmmmmzzzz....", "ppppmmmmzzzz....", "PPPPmmmmzzzz....",
    "zzzz....wwwwmmmm", "zzzz....wwwwmmmm", "kkzzzzPPPPmmmmK.", "kkzzzzPPPPmmmmK.",
};

// The order has to follow EffectFrame, whose values IndexOf turns into positions. Pivots count up
// from the bottom row while the art is written from the top: the scan's pivot y of 1 in five rows
// is the fourth row down, its bright core. Each corner's pivot is its 'w' pixel, so
// "corner_up_left" with four rows has it at (0, 3).
constexpr PixelFrame kFrames[] = {
    {"sparkle_0", 3, 3, kSparkle0},
    {"sparkle_1", 3, 3, kSparkle1},
    {"sparkle_2", 3, 3, kSparkle2},
    {"sparkle_3", 3, 3, kSparkle3},
    {"scan", 18, 1, kScan},
    {"corner_up_left", 0, 3, kCornerUpLeft},
    {"corner_up_right", 3, 3, kCornerUpRight},
    {"corner_down_left", 0, 0, kCornerDownLeft},
    {"corner_down_right", 3, 0, kCornerDownRight},
    {"mozaic", 0, 0, kMozaic},
};

// Returns the width shared by all rows and throws if the frame is malformed. The check for no rows
// must come first, since front() needs one. A pivot has to be a pixel of the frame, from 0 to
// width - 1 and from 0 to height - 1.
int FrameWidth(const PixelFrame& frame) {
  if (frame.rows.empty()) throw std::logic_error("effect frame '" + std::string(frame.name) + "' has no rows");
  const std::size_t width = frame.rows.front().size();
  for (std::string_view row : frame.rows) {
    if (row.size() != width) throw std::logic_error("effect frame '" + std::string(frame.name) + "' has ragged rows");
  }
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(frame.rows.size());
  if (frame.pivotX < 0 || frame.pivotX >= w || frame.pivotY < 0 || frame.pivotY >= h) {
    throw std::logic_error("effect frame '" + std::string(frame.name) + "' has its pivot off the frame");
  }
  return w;
}

// Relies on the sheet's pixels being allocated already and on FrameWidth having accepted the
// frame, since the writes are not range-checked and a longer row would run into the next frame's
// columns.
void Paint(const PixelFrame& frame, int left, PixelSheet& sheet) {
  for (std::size_t y = 0; y < frame.rows.size(); ++y) {
    const std::string_view row = frame.rows[y];
    for (std::size_t x = 0; x < row.size(); ++x) {
      const auto argb = ColorOf(row[x]);
      if (!argb) {
        throw std::logic_error("effect frame '" + std::string(frame.name) + "' uses the unknown colour code '" +
                               std::string(1, row[x]) + "'");
      }
      // Row-major index, shifted by the frame's left edge. Pixel (3, 3) of "sparkle_1", whose left
      // edge is 7, lands at 3 * width + 10.
      sheet.pixels[y * static_cast<std::size_t>(sheet.width) + static_cast<std::size_t>(left) + x] = *argb;
    }
  }
}

}  // namespace

std::span<const PixelFrame> EffectArt::Frames() { return kFrames; }

// Two passes, because a pixel's index depends on the full sheet width, which is known only after
// each frame has been measured. The four sparkles are 7 wide, so they start at 0, 7, 14 and 21,
// and the scan at 28.
PixelSheet EffectArt::Pack() {
  PixelSheet sheet;
  for (const PixelFrame& frame : kFrames) {
    sheet.width += FrameWidth(frame);
    sheet.height = std::max(sheet.height, static_cast<int>(frame.rows.size()));
  }
  // Filled with transparent pixels, which is what remains under frames shorter than the tallest
  // one.
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0u);
  int left = 0;
  for (const PixelFrame& frame : kFrames) {
    const int w = FrameWidth(frame);
    const int h = static_cast<int>(frame.rows.size());
    Paint(frame, left, sheet);
    sheet.frames.push_back({std::string(frame.name), {left, 0, w, h}, frame.pivotX, frame.pivotY});
    left += w;
  }
  return sheet;
}

std::shared_ptr<const EffectSheet> EffectArt::Sheet() {
  engine::Renderer* renderer = engine::Renderer::Current();
  if (renderer == nullptr) return nullptr;
  const engine::RenderDeviceRef device = renderer->window().device();
  // A weak pointer, so the cache does not keep the sheet alive by itself. Once the last holder
  // lets go, or the device is a different one, the next call packs and uploads again.
  static std::weak_ptr<const EffectSheet> cached;
  if (auto sheet = cached.lock(); sheet != nullptr && sheet->IsOn(device)) return sheet;
  std::shared_ptr<const EffectSheet> sheet = EffectSheet::Upload(Pack(), device);
  cached = sheet;
  return sheet;
}

}  // namespace App::scripts::Effect
