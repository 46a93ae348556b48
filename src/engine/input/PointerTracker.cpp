/*
 * Turns mouse and finger events into a list of pointers that can be read during a frame. The
 * events edit two vectors kept in step, pointers_ and keys_, so an insert, append or removal in
 * one must be matched in the other. Finger moves and lifts find their entry through LiveFinger.
 * EndOfFrame clears the latches and drops lifted fingers, so it belongs after the frame's readers.
 */
#include "engine/input/PointerTracker.h"

#include <algorithm>

#include "engine/input/ButtonLatch.h"

namespace engine {

PointerState& PointerTracker::Mouse() {
  // The mouse entry is made on first use and goes in at index 0. The insert shifts the fingers, so
  // pointers taken into the list earlier no longer hold.
  if (pointers_.empty() || !pointers_.front().isMouse()) {
    pointers_.insert(pointers_.begin(), PointerState{});
    keys_.insert(keys_.begin(), FingerKey{});
  }
  return pointers_.front();
}

void PointerTracker::MouseMoved(Vec2 position) { Mouse().position = position; }

void PointerTracker::MouseButton(bool down, Vec2 position) {
  PointerState& mouse = Mouse();
  mouse.position = position;
  if (down) {
    LatchDown(mouse);
  } else {
    LatchUp(mouse);
  }
}

PointerState* PointerTracker::LiveFinger(FingerKey key) {
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    // A lifted finger keeps its key until EndOfFrame, so held is tested too: the same key touching
    // again in that frame gets a new entry.
    if (!pointers_[i].isMouse() && pointers_[i].held && keys_[i] == key) return &pointers_[i];
  }
  return nullptr;
}

int PointerTracker::FreeFingerId() const {
  // With ids 1 and 3 listed this gives 2. A finger lifted in this frame still occupies its id.
  int id = PointerState::kMouseId + 1;
  while (Find(id) != nullptr) ++id;
  return id;
}

void PointerTracker::FingerDown(FingerKey key, Vec2 position) {
  anyFingerSeen_ = true;
  // A second down for a held finger only moves it, which keeps one live entry per key.
  if (PointerState* known = LiveFinger(key)) {
    known->position = position;
    return;
  }
  PointerState finger;
  finger.id = FreeFingerId();
  finger.position = position;
  LatchDown(finger);
  pointers_.push_back(finger);
  keys_.push_back(key);
}

void PointerTracker::FingerMoved(FingerKey key, Vec2 position) {
  if (PointerState* finger = LiveFinger(key)) finger->position = position;
}

void PointerTracker::FingerUp(FingerKey key, Vec2 position) {
  if (PointerState* finger = LiveFinger(key)) {
    finger->position = position;
    LatchUp(*finger);
  }
}

void PointerTracker::EndOfFrame() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    if (!pointers_[i].isMouse() && !pointers_[i].held) continue;
    ClearLatch(pointers_[i]);
    // Compacts in place: kept never runs ahead of i, so nothing unread is overwritten and the
    // order stays.
    pointers_[kept] = pointers_[i];
    keys_[kept] = keys_[i];
    ++kept;
  }
  pointers_.resize(kept);
  keys_.resize(kept);
}

const PointerState* PointerTracker::primary() const {
  // A finger wins over the mouse, even one that was lifted in this frame.
  const auto finger =
      std::find_if(pointers_.begin(), pointers_.end(), [](const PointerState& p) { return !p.isMouse(); });
  if (finger != pointers_.end()) return &*finger;
  return pointers_.empty() ? nullptr : &pointers_.front();
}

const PointerState* PointerTracker::Find(int id) const {
  const auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const PointerState& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

}  // namespace engine
