/*
 * Produces a waveform one sample at a time from a running phase between 0 and 1. Square and saw
 * add a correction around their jumps, while the two noise forms clock a shift register instead.
 * Calls must follow sample order, since each one moves the state on.
 */
#include "synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/SampleRate.h"

namespace synth {
namespace {

// Correction for a unit step at phase 0, spread over the sample either side.
double PolyBlep(double phase, double step) {
  // Runs from -1 at the jump to 0 one sample later; the branch below rises from 0 to 1 before it.
  // Both sides of a square's edge so meet halfway.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double Oscillator::Next(double frequency, double duty) {
  if (waveform_ == Waveform::Noise || waveform_ == Waveform::Metal) return NextNoise(frequency);
  // Capped at half a cycle per sample, the highest pitch the rate can carry.
  const double step = std::min(frequency / kSampleRate, 0.5);
  const double phase = phase_;
  phase_ = Wrap(phase_ + step);
  switch (waveform_) {
    case Waveform::Square: {
      const double width = std::clamp(duty, 0.02, 0.98);
      // Centred on zero: a narrow pulse would otherwise carry a large DC offset.
      const double naive = (phase < width ? 1.0 : -1.0) - (2.0 * width - 1.0);
      // The second term moves the falling edge to phase 0: with width 0.25, phase 0.25 becomes 0.
      return naive + PolyBlep(phase, step) - PolyBlep(Wrap(phase - width + 1.0), step);
    }
    case Waveform::Triangle:
      // Has no jump, so it needs no correction.
      return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Waveform::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Waveform::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::Noise:
    case Waveform::Metal:
      break;
  }
  return 0.0;
}

double Oscillator::NextNoise(double frequency) {
  phase_ += 16.0 * frequency / kSampleRate;
  // A loop, because high frequencies need several register steps per sample.
  while (phase_ >= 1.0) {
    phase_ -= 1.0;
    const int tap = waveform_ == Waveform::Metal ? 6 : 1;
    const auto feedback = static_cast<std::uint16_t>((shiftRegister_ ^ (shiftRegister_ >> tap)) & 1U);
    // Feedback enters at bit 14. Starting from 1 the register never becomes zero, where it would
    // stick.
    shiftRegister_ = static_cast<std::uint16_t>((shiftRegister_ >> 1) | (feedback << 14));
    noise_ = (shiftRegister_ & 1U) != 0 ? 1.0 : -1.0;
  }
  return noise_;
}

}  // namespace synth
