/*
 * Holds weak references to one slot's frame, picture and button and passes the item state on to
 * them; a part that is gone is skipped, or read as false.
 */
#include "game/ui/item/ItemIconUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/ui/kit/ButtonUI.h"
#include "game/ui/kit/UiKit.h"

namespace App::scripts::UI {

void ItemIconUI::Attach(engine::GameObject& frameImage, engine::GameObject& itemImage, ButtonUI& button) {
  FrameImage_ = engine::WeakRef<engine::GameObject>(&frameImage, frameImage.lifeWatch());
  ItemImage_ = engine::WeakRef<engine::GameObject>(&itemImage, itemImage.lifeWatch());
  Button_ = UiKit::RefTo(button);
}

void ItemIconUI::SetFrame(bool isFrame) {
  if (engine::GameObject* frame = FrameImage_.get()) frame->SetActive(isFrame);
}

// Picture and press change together, which lets IsItem read the state back from the button alone.
void ItemIconUI::SetItem(bool isItem) {
  if (engine::GameObject* item = ItemImage_.get()) item->SetActive(isItem);
  if (ButtonUI* button = Button_.get()) button->SetInteract(isItem);
}

void ItemIconUI::SetButton(int index, std::function<void(int)> onButton) {
  if (ButtonUI* button = Button_.get()) {
    // The button's action takes no argument, so the slot's index is captured along with the
    // callback. With an empty callback a press does nothing.
    button->Setup([index, onButton = std::move(onButton)] {
      if (onButton) onButton(index);
    });
  }
}

bool ItemIconUI::IsFrame() const {
  const engine::GameObject* frame = FrameImage_.get();
  return frame != nullptr && frame->activeSelf();
}

bool ItemIconUI::IsItem() const {
  const ButtonUI* button = Button_.get();
  return button != nullptr && button->Interact();
}

}  // namespace App::scripts::UI
