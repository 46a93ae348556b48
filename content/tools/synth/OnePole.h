#pragma once
#include <cmath>
#include <numbers>

#include "synth/SampleRate.h"

namespace synth {

// A gentle 6 dB-per-octave filter, enough to round off a square or thin out noise.
class OnePole {
 public:
  explicit OnePole(double cutoff) : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate)) {}

  double LowPass(double input) {
    state_ += coefficient_ * (input - state_);
    return state_;
  }
  double HighPass(double input) { return input - LowPass(input); }

 private:
  double coefficient_;
  double state_ = 0.0;
};

}  // namespace synth
