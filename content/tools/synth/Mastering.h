#pragma once
#include <cstddef>
#include <span>

namespace synth {

// Peaks above this are bent softly towards the ceiling.
inline constexpr float kLimiterKnee = 0.5F;       // -6 dBFS
inline constexpr float kLimiterCeiling = 0.891F;  // -1 dBFS: nothing ever reaches full scale

// Identity below the knee, then a smooth curve that never passes the ceiling.
float SoftLimit(float sample);

enum class LoudnessMeasure {
  Average,    // RMS over the measured stretch: music
  Momentary,  // RMS of the loudest 50 ms: effects
};

struct MasteringReport {
  double gainDb = 0.0;
  std::size_t limitedSamples = 0;  // samples that went past the knee
};

// Scales the samples so that the first `measured` of them meet `targetDb` by the
// given measure, and soft-limits the peaks. Silence is left alone.
MasteringReport Master(std::span<float> samples, std::size_t measured, LoudnessMeasure measure, double targetDb);

}  // namespace synth
