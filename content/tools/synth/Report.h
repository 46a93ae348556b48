#pragma once
#include <ostream>

#include "synth/Renderer.h"
#include "synth/Score.h"

namespace synth {

// Every note in time order: when, which track, what pitches, how long and loud.
// A way to read a piece back the way the synthesiser understood it.
void PrintNotes(const Score& score, std::ostream& out);

// Length, peak, loudness and the mastering gain, then the RMS of each second.
void PrintLevels(const Score& score, const Rendering& rendering, std::ostream& out);

}  // namespace synth
