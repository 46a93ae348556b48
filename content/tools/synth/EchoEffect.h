#pragma once
#include <cstddef>
#include <span>

#include "synth/Score.h"

namespace synth {

// Samples the echo keeps ringing after its input has stopped (down by 60 dB).
std::size_t EchoRingSamples(const Echo& echo);

// Adds the repeats of `send` to `out`: each repeat `delay` later and `feedback`
// times softer than the one before. Both buffers have the same length.
void ApplyEcho(const Echo& echo, std::span<const float> send, std::span<float> out);

}  // namespace synth
