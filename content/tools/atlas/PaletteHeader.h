#pragma once
#include <optional>
#include <string>

#include "Diagnostics.h"
#include "Palette.h"

namespace tinkerlight::atlas {

// The palette as C++ constants, for the code that colours the screen without
// a sprite (texts and plain fills), so that those colours are the sprites'
// own: one `inline constexpr engine::Color` per code in `nameSpace`, named
// after the colour's name ("deep shade" -> kDeepShade).
//
// Nothing, with the line of each problem, when a colour has no name, a name
// is not made of letters, digits and spaces, or two names give one constant.
std::optional<std::string> PaletteHeader(const Palette& palette, const std::string& file, const std::string& nameSpace,
                                         Diagnostics& diagnostics);

}  // namespace tinkerlight::atlas
