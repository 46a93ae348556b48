/*
 * Brings a rendered buffer to a target loudness in place. DC removal and the closing fade come
 * first, so the level is measured on what will be heard; then a gain is searched for by scaling
 * and limiting into a scratch buffer, which is copied back at the end.
 */
#include "synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "synth/DcBlocker.h"
#include "synth/Levels.h"
#include "synth/SampleRate.h"

namespace synth {
namespace {

// The limiter takes a little off the loudest parts, so the gain is corrected a
// few times until the result meets the target.
constexpr int kGainPasses = 4;
// In dB; a miss smaller than this ends the search early.
constexpr double kCloseEnoughDb = 0.05;
constexpr std::size_t kClosingFadeSamples = kSampleRate / 200;  // 5 ms

double Loudness(std::span<const float> samples, LoudnessMeasure measure) {
  return measure == LoudnessMeasure::Average ? RmsDb(samples) : MomentaryDb(samples);
}

std::size_t LimitInto(std::span<const float> input, double gainDb, std::vector<float>& output) {
  // Decibels to a factor: 6 dB is about 2.0, -20 dB is 0.1.
  const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
  std::size_t limited = 0;
  output.resize(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    const float scaled = input[i] * gain;
    if (std::abs(scaled) > kLimiterKnee) ++limited;
    output[i] = SoftLimit(scaled);
  }
  return limited;
}

void CloseWithFade(std::span<float> samples) {
  const std::size_t fade = std::min(kClosingFadeSamples, samples.size());
  for (std::size_t i = 0; i < fade; ++i) {
    // Counts back from the end: the last sample is multiplied by 0, the one before it by 1/fade.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace

float SoftLimit(float sample) {
  const float size = std::abs(sample);
  if (size <= kLimiterKnee) return sample;
  const float room = kLimiterCeiling - kLimiterKnee;
  // tanh has slope 1 at zero, so the curve joins the straight part without a corner. An input of
  // 0.891 comes out near 0.798.
  const float bent = kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room);
  return std::copysign(bent, sample);
}

MasteringReport Master(std::span<float> samples, const MasteringTarget& target) {
  BlockDc(samples, target.loops);
  if (!target.loops) CloseWithFade(samples);
  const auto stretch = [&](std::span<const float> all) { return all.first(std::min(target.measured, all.size())); };
  const double original = Loudness(stretch(samples), target.measure);
  // A `measured` of 0 also lands here, since an empty stretch reads as silence.
  if (original <= kSilenceDb) return {};
  MasteringReport report{target.levelDb - original, 0};
  std::vector<float> result;
  for (int pass = 1;; ++pass) {
    // Starts from the unscaled samples on each pass, so limiting does not pile up.
    report.limitedSamples = LimitInto(samples, report.gainDb, result);
    const double miss = target.levelDb - Loudness(stretch(result), target.measure);
    // Leaving before the correction keeps the reported gain equal to the one used for `result`.
    if (std::abs(miss) < kCloseEnoughDb || pass == kGainPasses) break;
    report.gainDb += miss;
  }
  std::copy(result.begin(), result.end(), samples.begin());
  return report;
}

}  // namespace synth
