#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/IntRect.h"

namespace App::scripts::Effect {

class EffectSheet;

// The frames of the effects' own sprite sheet, in sheet order.
enum class EffectFrame : int {
  Sparkle0,  // a single dot
  Sparkle1,
  Sparkle2,
  Sparkle3,      // the full four-point star
  Scan,          // the repair scan line, bright core with a trailing glow
  CornerUpLeft,  // the brackets that lock onto a repaired object
  CornerUpRight,
  CornerDownLeft,
  CornerDownRight,
  Mozaic,  // the glitch tile
};

inline std::size_t IndexOf(EffectFrame frame) { return static_cast<std::size_t>(frame); }

// One hand-drawn frame: rows from the top in the game's palette codes ('.' is
// transparent) and the pixel its pivot sits on, counted from the lower-left.
struct PixelFrame {
  std::string_view name;
  int pivotX = 0;
  int pivotY = 0;
  std::span<const std::string_view> rows;
};

// Where a frame lies in the packed sheet.
struct SheetFrame {
  std::string name;
  engine::IntRect rect;  // top-left origin
  int pivotX = 0;        // from the frame's lower-left pixel
  int pivotY = 0;
};

// The frames side by side in one image, ARGB rows from the top.
struct PixelSheet {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::vector<SheetFrame> frames;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The effects are drawn in code, in the world's 16-pixels-per-unit pixel art
// and the same palette as the authored sprites, and packed at load.
class EffectArt {
 public:
  static std::span<const PixelFrame> Frames();
  // A malformed frame (ragged rows, an unknown code, a pivot off the frame) is
  // a programming error: std::logic_error naming it.
  static PixelSheet Pack();
  // The sheet on the running renderer, uploaded once per renderer; null when
  // nothing is drawn (no renderer).
  static std::shared_ptr<const EffectSheet> Sheet();
};

}  // namespace App::scripts::Effect
