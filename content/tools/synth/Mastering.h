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

struct MasteringTarget {
  LoudnessMeasure measure = LoudnessMeasure::Average;
  double levelDb = -18.0;
  std::size_t measured = 0;  // how many samples from the start the level is measured over
  bool loops = false;
};

// Takes out any DC offset, scales the samples so that the measured stretch
// meets the level, and soft-limits the peaks. A sound that does not loop then
// closes with a short fade, so it stops without a click. Silence is left alone.
MasteringReport Master(std::span<float> samples, const MasteringTarget& target);

}  // namespace synth
