/*
 * Measures sample buffers: peak, RMS and loudest-window levels in decibels, plus the size of jumps
 * between neighbouring samples. The level functions end in ToDb, which puts a floor under the
 * result, so empty or silent input gives kSilenceDb instead of minus infinity.
 */
#include "synth/Levels.h"

#include <algorithm>
#include <cmath>

#include "synth/SampleRate.h"

namespace synth {
namespace {

double MeanSquare(std::span<const float> samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return sum / static_cast<double>(samples.size());
}

}  // namespace

double ToDb(double amplitude) {
  // An amplitude of 0.5 gives about -6 dB; 0.0000001 would give -140 and is raised to -120.
  // Testing for zero first keeps log10 away from it.
  return amplitude > 0.0 ? std::max(20.0 * std::log10(amplitude), kSilenceDb) : kSilenceDb;
}

double PeakDb(std::span<const float> samples) {
  float peak = 0.0F;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return ToDb(peak);
}

double RmsDb(std::span<const float> samples) { return ToDb(std::sqrt(MeanSquare(samples))); }

double MomentaryDb(std::span<const float> samples) {
  // Input shorter than 50 ms is measured as one window of its own length.
  const std::size_t window = std::min<std::size_t>(kSampleRate / 20, samples.size());
  if (window == 0) return kSilenceDb;
  double sum = 0.0;
  for (std::size_t i = 0; i < window; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  double loudest = sum;
  for (std::size_t i = window; i < samples.size(); ++i) {
    const double entering = samples[i];
    const double leaving = samples[i - window];
    // Sliding the sum by one sample avoids adding up the whole window again at each position.
    sum += entering * entering - leaving * leaving;
    loudest = std::max(loudest, sum);
  }
  return ToDb(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

std::vector<double> RmsEnvelopeDb(std::span<const float> samples, std::size_t window) {
  std::vector<double> envelope;
  // `window` must be above zero, or `first` would never advance.
  for (std::size_t first = 0; first < samples.size(); first += window) {
    envelope.push_back(RmsDb(samples.subspan(first, std::min(window, samples.size() - first))));
  }
  return envelope;
}

double LargestStep(std::span<const float> samples, std::size_t first, std::size_t last) {
  double largest = 0.0;
  // The second test keeps samples[i + 1] inside the buffer when `last` reaches its end.
  for (std::size_t i = first; i < last && i + 1 < samples.size(); ++i) {
    largest = std::max(largest, static_cast<double>(std::abs(samples[i + 1] - samples[i])));
  }
  return largest;
}

double SeamStep(std::span<const float> samples) {
  if (samples.empty()) return 0.0;
  return std::abs(static_cast<double>(samples.front()) - samples.back());
}

}  // namespace synth
