/*
 * Tells whether a button has the navigation's focus while the highlight is shown, then lets the
 * input owner decide; with no current UI the answer is no.
 */
#include "engine/render/UiKeyFocus.h"

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/InputOwner.h"
#include "engine/render/UiSystem.h"

namespace engine {

bool HoldsKeyFocus(const Button& button) {
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr || !ui->navigation().highlightShown() || ui->navigation().focused() != &button) return false;
  return InputOwner::KeysBelongTo(&button.gameObject());
}

}  // namespace engine
