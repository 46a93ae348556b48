/*
 * Times frames from a single counter value, last_, which Lap moves forward and the other methods
 * only read.
 */
#include "engine/runtime/FrameTimer.h"

#include <SDL.h>

namespace engine {

FrameTimer::FrameTimer() : frequency_(SDL_GetPerformanceFrequency()) {}

double FrameTimer::Lap() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = last_ == 0 ? 1.0 / 60.0 : static_cast<double>(now - last_) / static_cast<double>(frequency_);
  last_ = now;
  return seconds;
}

double FrameTimer::ElapsedMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - last_) * 1000.0 / static_cast<double>(frequency_);
}

void FrameTimer::WaitForNextFrame() const {
  constexpr double kFrameMs = 1000.0 / 60.0;
  const double left = kFrameMs - ElapsedMs();
  // With 10 ms elapsed, 6.67 ms are left and the cast truncates 6.17 to a 6 ms sleep.
  if (left > 1.0) SDL_Delay(static_cast<Uint32>(left - 0.5));
}

}  // namespace engine
