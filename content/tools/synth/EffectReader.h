#pragma once
#include <span>

#include "synth/Score.h"
#include "synth/Tokens.h"

namespace synth {

// Reads the lines of an effect score after its "effect" line into `score`.
void ReadEffect(std::span<const Line> lines, Score& score);

}  // namespace synth
