/*
 * Mixes a feedback delay line into a buffer and tells how long it rings on. A delay that rounds to
 * zero samples turns the echo off in both functions.
 */
#include "synth/EchoEffect.h"

#include <cmath>
#include <vector>

#include "synth/SampleRate.h"

namespace synth {
namespace {

std::size_t DelaySamples(const Echo& echo) { return static_cast<std::size_t>(std::llround(echo.delay * kSampleRate)); }

}  // namespace

std::size_t EchoRingSamples(const Echo& echo) {
  const std::size_t delay = DelaySamples(echo);
  if (delay == 0) return 0;
  // Counts the repeats until feedback has fallen to a thousandth: at 0.5 that is 9.97, rounded up
  // to 10, so the ring lasts 11 delays.
  const double repeats = echo.feedback > 0.0 ? std::ceil(std::log(0.001) / std::log(echo.feedback)) : 1.0;
  return delay * static_cast<std::size_t>(repeats + 1.0);
}

void ApplyEcho(const Echo& echo, std::span<const float> send, std::span<float> out) {
  const std::size_t delay = DelaySamples(echo);
  if (delay == 0) return;
  std::vector<float> repeats(send.size(), 0.0F);
  for (std::size_t i = delay; i < send.size(); ++i) {
    repeats[i] = send[i - delay] + static_cast<float>(echo.feedback) * repeats[i - delay];
    out[i] += repeats[i];
  }
}

}  // namespace synth
