#pragma once
#include "engine/core/CoreRuntime.h"
#include "engine/core/FrameClock.h"

namespace effects_test {

inline constexpr float kFrame = engine::FrameClock::kStep;

inline void StepFrames(engine::CoreRuntime& runtime, int frames) {
  for (int i = 0; i < frames; ++i) runtime.StepFrame(kFrame);
}

// The frame on which a wait of `seconds` is over, counting frame times the way
// the game's timers add them up (in float, from the frame after the start).
inline int FramesToReach(float seconds) {
  float time = 0.0f;
  int frames = 0;
  do {
    time += kFrame;
    ++frames;
  } while (time < seconds);
  return frames;
}

}  // namespace effects_test
