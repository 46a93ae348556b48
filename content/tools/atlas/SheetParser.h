#pragma once
#include <string>
#include <string_view>

#include "Diagnostics.h"
#include "FrameSet.h"
#include "Palette.h"

namespace tinkerlight::atlas {

// Reads one sprite sheet source and appends its frames to `frames`.
//
//   # comment
//   pivot 0.5 0.25                 default pivot of the frames that follow
//   frame tree_0 [pivot X Y]       a frame; its rows of palette codes follow,
//   ..kkkk..                       one character per pixel, all rows equally long,
//   .kgggGk.                       ended by a blank line or the next directive
//   frame tree_1 flipx tree_0      a mirrored copy of an earlier frame of the atlas
//
// Every problem is reported with file and line; frames with errors are left out.
void ParseSheet(std::string_view text, const std::string& file, const Palette& palette, FrameSet& frames,
                Diagnostics& diagnostics);

}  // namespace tinkerlight::atlas
