#pragma once
#include <cstdint>

namespace engine {

// Measures real time between frames with SDL's performance counter, and
// keeps a windowed run near 60 frames a second when nothing else paces it.
class FrameTimer {
 public:
  FrameTimer();
  // Seconds since the previous call (the first call gives one 1/60 s step).
  double Lap();
  // Sleeps away what is left of a 1/60 s frame that started at the last Lap
  // (nothing before the first Lap).
  void WaitForNextFrame() const;
  // Milliseconds since the last Lap.
  double ElapsedMs() const;

 private:
  std::uint64_t frequency_;
  std::uint64_t last_ = 0;
};

}  // namespace engine
