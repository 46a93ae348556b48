#pragma once
#include <cstddef>
#include <vector>

#include "synth/Mastering.h"
#include "synth/Score.h"

namespace synth {

struct Rendering {
  std::vector<float> samples;   // mono, kSampleRate, mastered
  std::size_t bodySamples = 0;  // the written length; all of `samples` for a loop
  MasteringReport mastering;
};

// Renders every note and adds the echo, unmastered. A looping score comes out
// exactly one loop long, with whatever rings past its end (release tails,
// echoes) laid over its start, so that it plays on seamlessly when repeated.
// Other scores keep their tail until it falls silent.
std::vector<float> MixDown(const Score& score);

// The mix down, mastered to the score's level.
Rendering Render(const Score& score);

}  // namespace synth
