#pragma once
#include <span>

#include "synth/Score.h"
#include "synth/Tokens.h"

namespace synth {

// Reads the lines of a music score after its "music" line into `score`.
void ReadMusic(std::span<const Line> lines, Score& score);

}  // namespace synth
