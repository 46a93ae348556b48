#pragma once
#include <cstdint>

namespace synth {

enum class Waveform {
  Square,  // pulse with an adjustable width
  Triangle,
  Saw,
  Sine,
  Noise,  // 15-bit shift-register noise: hiss
  Metal,  // the same register in its short 93-step loop: a buzzy, metallic tone
};

// One voice's tone source. Square and saw edges are smoothed (polyBLEP), so high
// notes do not fold back into harsh alias tones.
class Oscillator {
 public:
  explicit Oscillator(Waveform waveform) : waveform_(waveform) {}

  // The next sample, -1..1, at `frequency` Hz. `duty` is the square's high part
  // (0.5 = even square). Noise draws 16 new values per cycle of `frequency`.
  double Next(double frequency, double duty);

 private:
  double NextNoise(double frequency);

  Waveform waveform_;
  double phase_ = 0.0;
  std::uint16_t shiftRegister_ = 1;
  double noise_ = 1.0;
};

}  // namespace synth
