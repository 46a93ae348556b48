/*
 * Counts the presses and forwards events to the handlers, changing the count first so that
 * handlers see the new value.
 */
#include "engine/render/PointerArea.h"

#include <algorithm>

namespace engine {

void PointerArea::PointerDown(const PointerEvent& event) {
  ++presses_;
  onDown_.Invoke(event);
}

void PointerArea::PointerUp(const PointerEvent& event) {
  // OnDisable may already have zeroed the count, so a late release must not take it below zero.
  presses_ = std::max(presses_ - 1, 0);
  onUp_.Invoke(event);
}

}  // namespace engine
