#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/UiEvent.h"

namespace engine {

class Button;
class GameObject;

// An on/off switch. It is worked through the button on its object, so a
// click, or Space/Return/the pad's A on its highlight, flips it; a check
// mark object, if set, is shown while it is on.
class UiToggle : public Component {
 public:
  bool isOn() const { return on_; }
  // Flips it as the player would: the handlers hear of it.
  void setIsOn(bool on);
  // Follows a value shown elsewhere without telling the handlers.
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }
  void setCheckmark(GameObject& mark);

  void Awake() override;

 private:
  void ShowState();

  bool on_ = false;
  UiEvent<bool> onValueChanged_;
  WeakRef<GameObject> checkmark_;
};

}  // namespace engine
