/*
 * Runs click handlers and keeps a graphic's tint in step with the button's state. State changes
 * end in ApplyTint, where not interactable wins over pressed.
 */
#include "engine/render/Button.h"

#include "engine/core/GameObject.h"
#include "engine/render/UiGraphic.h"

namespace engine {

void Button::setInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable_) pressed_ = false;
  ApplyTint();
}

void Button::setTargetGraphic(UiGraphic* graphic) {
  // The old graphic is reset before target_ changes, since afterwards it could not be reached and
  // would keep its tint.
  if (UiGraphic* old = targetGraphic()) old->setStateTint(kNormalTint);
  target_ = graphic != nullptr ? graphic->weakRef(graphic) : WeakRef<UiGraphic>();
  // From now on a null or destroyed target means no graphic, without falling back to the button's
  // own object.
  targetSet_ = true;
  ApplyTint();
}

UiGraphic* Button::targetGraphic() const {
  if (targetSet_) return target_.get();
  return gameObject().GetComponent<UiGraphic>();
}

bool Button::acceptsClicks() const { return interactable_ && isActiveAndEnabled(); }

bool Button::Click() {
  if (!acceptsClicks()) return false;
  onClick_.Invoke();
  return true;
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed && acceptsClicks();
  ApplyTint();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  pressed_ = false;
  // Set directly because ApplyTint does nothing while the button is inactive.
  if (UiGraphic* graphic = targetGraphic()) graphic->setStateTint(kNormalTint);
}

void Button::ApplyTint() {
  UiGraphic* graphic = targetGraphic();
  if (graphic == nullptr || !isActiveAndEnabled()) return;
  graphic->setStateTint(!interactable_ ? kDisabledTint : pressed_ ? kPressedTint : kNormalTint);
}

}  // namespace engine
