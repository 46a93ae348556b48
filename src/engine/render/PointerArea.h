#pragma once
#include "engine/core/Component.h"
#include "engine/render/PointerEvent.h"
#include "engine/render/UiEvent.h"

namespace engine {

// Reports pointers going down on a UI element (the topmost one under the
// pointer, or a child of it) and, for each such press, the pointer coming up
// again wherever that happens, as long as the area is still shown and enabled.
// Like a button it is hit through a graphic on its object or below it; a
// fully transparent image makes an invisible touch area.
class PointerArea : public Component {
 public:
  UiEvent<const PointerEvent&>& onPointerDown() { return onDown_; }
  UiEvent<const PointerEvent&>& onPointerUp() { return onUp_; }
  // How many pointers are down on it now.
  int pressCount() const { return presses_; }

  // Called by the UI system.
  void PointerDown(const PointerEvent& event);
  void PointerUp(const PointerEvent& event);

  void OnDisable() override { presses_ = 0; }

 private:
  UiEvent<const PointerEvent&> onDown_;
  UiEvent<const PointerEvent&> onUp_;
  int presses_ = 0;
};

}  // namespace engine
