/*
 * Flips a boolean through the object's button, tells the handlers of a change, and shows the check
 * mark to match.
 */
#include "engine/render/UiToggle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"

namespace engine {

void UiToggle::Awake() {
  Button* button = gameObject().GetComponent<Button>();
  if (button == nullptr) button = &gameObject().AddComponent<Button>();
  button->onClick().AddListener([this] { setIsOn(!on_); });
  ShowState();
}

void UiToggle::setIsOn(bool on) {
  // Handlers hear only real changes, so one that sets the same value again does not loop.
  if (on == on_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged_.Invoke(on_);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
  on_ = on;
  ShowState();
}

void UiToggle::setCheckmark(GameObject& mark) {
  checkmark_ = mark.weakRef();
  ShowState();
}

void UiToggle::ShowState() {
  if (GameObject* mark = checkmark_.get()) mark->SetActive(on_);
}

}  // namespace engine
