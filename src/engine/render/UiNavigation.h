#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/input/InputDevice.h"

namespace engine {

class Button;
class Input;
class UiNavigationGroup;
struct UiDrawContext;

// One frame's worth of pointer-free UI input.
struct NavigationInput {
  Vec2 move;  // one of the four unit directions (y up), or zero
  bool submit = false;
  InputDevice device = InputDevice::Pointer;
};

// Moves a highlight over the buttons of the topmost navigation group shown
// with a button to press (see UiNavigationGroup) and presses the highlighted one. A window's
// first button (top left) has the focus from the frame it comes up, so the
// first confirm press chooses it; the highlight is shown while the player
// uses keys or a pad and hidden once the pointer is used again.
class UiNavigation {
 public:
  // The directions that went down this frame (d-pad, arrow keys, the stick
  // leaning past half way) and the pad's A or the confirm keys.
  NavigationInput Read(const Input& input);
  // Works only windows the step's input owner lets take presses.
  void Process(const NavigationInput& input);
  // The highlight over the focused button, drawn over every canvas.
  void Draw(UiDrawContext& context) const;

  Button* focused() const { return focused_.get(); }
  bool highlightShown() const { return shown_ && focused_; }
  void setHighlightColor(Color color) { color_ = color; }

 private:
  struct Candidate {
    Button* button;
    Vec2 centre;
  };
  static UiNavigationGroup* TopmostGroup(std::vector<Candidate>& candidates);
  static std::vector<Candidate> CandidatesOf(const UiNavigationGroup& group);
  static Button* FirstOf(const UiNavigationGroup& group, const std::vector<Candidate>& candidates);
  void Focus(Button* button);
  void MoveFocus(const std::vector<Candidate>& candidates, Vec2 direction);

  WeakRef<Button> focused_;
  // The group worked in the last step: another one (or the same shown again) has just come up.
  WeakRef<UiNavigationGroup> group_;
  bool shown_ = false;
  Vec2 stickStep_;
  Color color_{0xf4 / 255.0f, 0xd3 / 255.0f, 0x5e / 255.0f, 1.0f};
};

}  // namespace engine
