#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class ButtonUI;

// One slot of the item window's row: the item's small picture on a button,
// and the frame that marks the item on display.
class ItemIconUI : public engine::Component {
 public:
  // The slot's parts, made by the item window's builder.
  void Attach(engine::GameObject& frameImage, engine::GameObject& itemImage, ButtonUI& button);

  // Shows or hides the frame of the item on display.
  void SetFrame(bool isFrame);
  // Shows the small picture and lets the slot be pressed exactly when the item is held.
  void SetItem(bool isItem);
  // A press on the slot calls `onButton` with `index`.
  void SetButton(int index, std::function<void(int)> onButton);

  bool IsFrame() const;
  bool IsItem() const;

 private:
  engine::WeakRef<engine::GameObject> FrameImage_;
  engine::WeakRef<engine::GameObject> ItemImage_;
  engine::WeakRef<ButtonUI> Button_;
};

}  // namespace App::scripts::UI
