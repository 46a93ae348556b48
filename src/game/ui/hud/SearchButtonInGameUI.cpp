/*
 * Wraps the engine button and rectangle on its own object, looking them up at each call instead of
 * storing them.
 */
#include "game/ui/hud/SearchButtonInGameUI.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"

namespace App::scripts::UI {

// A missing button means the object was built wrongly, so this throws with the object's name.
engine::Button& SearchButtonInGameUI::button() const {
  engine::Button* found = gameObject().GetComponent<engine::Button>();
  if (found == nullptr) throw std::logic_error("SearchButtonInGameUI on \"" + gameObject().name() + "\" has no button");
  return *found;
}

void SearchButtonInGameUI::Setup(std::function<void()> action) { button().onClick().SetListener(std::move(action)); }

void SearchButtonInGameUI::SetActive(bool active) {
  // Callers may repeat the same state every frame; only a change is passed on.
  if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

bool SearchButtonInGameUI::IsActive() const { return gameObject().activeSelf(); }

// The offset counts from the anchor, which the builder puts at the canvas centre.
void SearchButtonInGameUI::SetPosition(engine::Vec2 position) {
  gameObject().GetComponent<engine::RectTransform>()->setAnchoredPosition(position);
}

engine::Vec2 SearchButtonInGameUI::Position() const {
  return gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
}

}  // namespace App::scripts::UI
