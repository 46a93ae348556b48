/*
 * Forwards to the engine button on the same object, which is looked up anew on each use, and adds
 * the click sound to whatever action is wired.
 */
#include "game/ui/kit/ButtonUI.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "game/sound/SoundManager.h"

namespace App::scripts::UI {

using Brindle::SoundManager::Scripts::SoundManager;

engine::Button& ButtonUI::button() const {
  engine::Button* found = gameObject().GetComponent<engine::Button>();
  // A missing button is a mistake in building the object, so it throws rather than return null.
  if (found == nullptr) throw std::logic_error("ButtonUI on \"" + gameObject().name() + "\" has no button");
  return *found;
}

void ButtonUI::Setup(std::function<void()> action) {
  button().onClick().SetListener([action = std::move(action)] {
    // An empty action is allowed: the press then only makes the sound. Without a sound manager the
    // action still runs.
    if (action) action();
    if (SoundManager* sound = SoundManager::I()) sound->PlaySE(SoundManager::SE::Button);
  });
}

void ButtonUI::Open() { gameObject().SetActive(true); }
void ButtonUI::Close() { gameObject().SetActive(false); }
bool ButtonUI::IsOpen() const { return gameObject().activeSelf(); }
bool ButtonUI::Interact() const { return button().interactable(); }
void ButtonUI::SetInteract(bool interact) { button().setInteractable(interact); }
void ButtonUI::SetEnable(bool enable) { button().setEnabled(enable); }

}  // namespace App::scripts::UI
