#pragma once

namespace engine {

// One digital control as the frame sees it. A press or release is latched until
// the end of the frame, so every step of the frame sees it, and a press and
// release inside one frame still counts as a press.
struct ButtonLatch {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

// The helpers work on anything with the three fields (keys, buttons, pointers).
template <class State>
void LatchDown(State& s) {
  if (s.held) return;
  s.held = true;
  s.pressed = true;
}

template <class State>
void LatchUp(State& s) {
  if (!s.held) return;
  s.held = false;
  s.released = true;
}

template <class State>
void ClearLatch(State& s) {
  s.pressed = false;
  s.released = false;
}

// A control that went down this frame counts as held for the whole frame, even
// when it was already let go again.
template <class State>
bool HeldThisFrame(const State& s) {
  return s.held || s.pressed;
}

}  // namespace engine
