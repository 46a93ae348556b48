#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/PointerState.h"

namespace engine {

// The mouse and the fingers on the screen, latched per frame. A lifted finger
// stays listed (released) until the end of the frame it lifted in.
class PointerTracker {
 public:
  // A finger as the system names it: the touch device and its finger id.
  struct FingerKey {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool operator==(const FingerKey&) const = default;
  };

  void MouseMoved(Vec2 position);
  void MouseButton(bool down, Vec2 position);
  void FingerDown(FingerKey key, Vec2 position);
  void FingerMoved(FingerKey key, Vec2 position);
  void FingerUp(FingerKey key, Vec2 position);
  void EndOfFrame();

  // The mouse first once it has been seen, then the fingers in the order they touched.
  const std::vector<PointerState>& pointers() const { return pointers_; }
  const PointerState* primary() const;
  const PointerState* Find(int id) const;
  bool anyFingerSeen() const { return anyFingerSeen_; }

 private:
  PointerState& Mouse();
  PointerState* LiveFinger(FingerKey key);
  int FreeFingerId() const;

  std::vector<PointerState> pointers_;
  // Parallel to pointers_; the mouse's entry is unused.
  std::vector<FingerKey> keys_;
  bool anyFingerSeen_ = false;
};

}  // namespace engine
