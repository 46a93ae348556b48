#pragma once

namespace engine {

// Turns the real time of displayed frames into whole game steps of one fixed
// length, so the game runs the same at any frame rate: a fast frame may run no
// step, a slow one several. Time beyond the catch-up limit is dropped, so a
// stall (a scene load, a dragged window) slows the game instead of
// fast-forwarding it.
class StepAccumulator {
 public:
  StepAccumulator(double stepSeconds, int maxStepsPerFrame);

  // Adds one frame's real seconds; returns how many steps are due now.
  int Advance(double realSeconds);
  // Real time carried over to the next frame (less than one step).
  double carried() const { return carried_; }

 private:
  double step_;
  int maxSteps_;
  double carried_ = 0.0;
};

}  // namespace engine
