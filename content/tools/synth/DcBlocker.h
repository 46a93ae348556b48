#pragma once
#include <span>

namespace synth {

// Below this the mastering takes everything out: no note is written this low,
// and an offset (the metal noise's ones and zeros are not balanced) only eats
// headroom and thumps when a sound starts or stops.
inline constexpr double kDcCutoffHz = 10.0;

// Removes the offset with a one-pole high-pass at kDcCutoffHz. A loop is
// filtered as if it had been playing round already, so its end still flows
// into its start.
void BlockDc(std::span<float> samples, bool loops);

}  // namespace synth
