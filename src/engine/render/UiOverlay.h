#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks a window that, while it is shown, takes the keys and the pointer
// from everything beneath it (see InputOwner). Adding it to a window's root
// is all a new window needs: no reader beneath has to know about it.
class UiOverlay : public Component {
 public:
  // What the window leaves to the flow beneath every window (the scene's
  // state machine, which belongs to no window) and to the screen's fixed
  // controls (on-screen buttons in no window).
  enum class Leaves {
    Nothing,         // a modal window: nothing beneath acts
    Pointer,         // a window that types every key itself; the fixed controls still take clicks
    KeysAndPointer,  // a window of the flow's own state, which reads its keys too
  };

  Leaves leaves() const { return leaves_; }
  void setLeaves(Leaves leaves) { leaves_ = leaves; }

  // The overlay an object belongs to (the nearest one at or above it), or
  // null for the flow and the fixed controls.
  static const UiOverlay* Of(const GameObject* object);

 private:
  Leaves leaves_ = Leaves::Nothing;
};

}  // namespace engine
