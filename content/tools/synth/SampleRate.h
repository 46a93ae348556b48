#pragma once

namespace synth {

// Every sound is rendered and written at this rate, mono.
inline constexpr int kSampleRate = 44100;

}  // namespace synth
