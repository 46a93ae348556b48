#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {

class Button;

// Marks a window whose buttons can be worked without a pointer: a gamepad's
// d-pad or stick moves a highlight from button to button and its A button
// presses the highlighted one; the arrow keys and Return, Space or Z do the
// same unless the window takes the keyboard for itself (an on-screen
// keyboard over a console that types from the device keys).
class UiNavigationGroup : public Component {
 public:
  bool keyboard() const { return keyboard_; }
  void setKeyboard(bool keyboard) { keyboard_ = keyboard; }
  // Where the highlight starts when the window comes up (else its top-left button).
  Button* first() const { return first_.get(); }
  void setFirst(Button& button);

 private:
  bool keyboard_ = true;
  WeakRef<Button> first_;
};

}  // namespace engine
