/*
 * Gives an effect frame its atlas name by using the enumerator's value as an index into a table.
 */
#include "game/effects/EffectArt.h"

#include <array>

namespace App::scripts::Effect {
namespace {

// The order must follow EffectFrame: Scan is 4, so it reads the fifth entry.
constexpr std::array<std::string_view, kEffectFrameCount> kNames = {
    "sparkle_0",      "sparkle_1",       "sparkle_2",        "sparkle_3",         "scan",
    "corner_up_left", "corner_up_right", "corner_down_left", "corner_down_right", "mozaic",
};
static_assert(IndexOf(EffectFrame::Mozaic) + 1 == kEffectFrameCount, "every frame has a name");

}  // namespace

std::string_view FrameName(EffectFrame frame) { return kNames[IndexOf(frame)]; }

}  // namespace App::scripts::Effect
