#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace synth {

// Level figures of rendered samples (full scale = 1.0), in dBFS.

// Quieter than anything a 16-bit file holds; what silence measures as.
inline constexpr double kSilenceDb = -120.0;

double ToDb(double amplitude);
double PeakDb(std::span<const float> samples);
double RmsDb(std::span<const float> samples);

// RMS of the loudest 50 ms: how loud a short effect sounds, whatever its length.
double MomentaryDb(std::span<const float> samples);

// RMS of each consecutive `window` samples (the last one may be shorter).
std::vector<double> RmsEnvelopeDb(std::span<const float> samples, std::size_t window);

// Largest |sample[i + 1] - sample[i]| for i in [first, last).
double LargestStep(std::span<const float> samples, std::size_t first, std::size_t last);

// The step from the last sample back to the first, heard each time a loop wraps.
double SeamStep(std::span<const float> samples);

}  // namespace synth
