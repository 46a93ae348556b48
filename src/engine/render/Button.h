#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/render/UiEvent.h"

namespace engine {

class UiGraphic;

// A clickable UI element. A click is a pointer going down and up over the
// same button (the topmost element under the pointer each time, or one of
// its children); then onClick's handlers run in order. A button that is not
// interactable ignores clicks and dims its graphic; a disabled button
// component ignores clicks but looks normal; a hidden one neither draws nor
// takes pointers.
class Button : public Component {
 public:
  static constexpr Color kNormalTint{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  UiEvent<>& onClick() { return onClick_; }
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  // The graphic tinted by the button's state; the first graphic on its own
  // object unless set.
  void setTargetGraphic(UiGraphic* graphic);
  UiGraphic* targetGraphic() const;

  // A control that takes Left and Right itself (a slider, a text field being
  // edited): while it has the highlight those keys do not move it away.
  bool keepsSideMoves() const { return keepsSideMoves_; }
  void setKeepsSideMoves(bool keeps) { keepsSideMoves_ = keeps; }

  // Runs the handlers if the button accepts clicks now (also for scripts and tests).
  bool Click();
  bool acceptsClicks() const;
  // The UI system reports presses so the button can show them.
  void SetPressed(bool pressed);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyTint();

  UiEvent<> onClick_;
  WeakRef<UiGraphic> target_;
  bool targetSet_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
  bool keepsSideMoves_ = false;
};

}  // namespace engine
