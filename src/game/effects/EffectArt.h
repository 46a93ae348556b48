#pragma once
#include <cstddef>
#include <string_view>

namespace App::scripts::Effect {

// The frames of the effects' own atlas ("effects", drawn in
// content/sprites/effects/ in the world's palette and 16 pixels a unit).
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

inline constexpr std::size_t kEffectFrameCount = 10;
inline constexpr std::string_view kEffectAtlas = "effects";

constexpr std::size_t IndexOf(EffectFrame frame) { return static_cast<std::size_t>(frame); }

// The frame's name in the atlas: "sparkle_0", "scan", "corner_up_left", ...
std::string_view FrameName(EffectFrame frame);

}  // namespace App::scripts::Effect
