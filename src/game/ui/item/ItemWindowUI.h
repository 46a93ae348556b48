#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {
class ButtonUI;
class ItemIconUI;
}  // namespace App::scripts::UI

// The item window: the riddle sheets found so far, one on display at a time,
// a row of eleven slots (a held sheet's small picture, else an empty slot),
// arrows that step to the previous or next held sheet, and a back button.
// Besides the pointer, the keys and a pad work it: left and right (arrow
// keys, A and D, the d-pad, the shoulders; Tab and Shift+Tab) step as the
// arrows do, and the cancel keys or the item key again (Q, the pad's Y) go
// back. It takes them only when they are its own (engine::InputOwner).
class ItemWindowUI : public engine::Component {
 public:
  struct Arg {
    // One per slot, in slot order: whether that sheet is held.
    std::vector<bool> HaveItemList;
  };

  // The window's parts, made by its builder; `icons` and `items` (the large
  // pictures) in slot order, `empty` what it says while nothing is held.
  struct Parts {
    App::scripts::UI::ButtonUI* back = nullptr;
    App::scripts::UI::ButtonUI* left = nullptr;
    App::scripts::UI::ButtonUI* right = nullptr;
    std::vector<App::scripts::UI::ItemIconUI*> icons;
    std::vector<engine::GameObject*> items;
    engine::GameObject* empty = nullptr;
  };
  void Attach(const Parts& parts);

  // Wires the arrows.
  void Start() override;
  void Update() override;

  // Shows the window with the first held sheet on display (none while
  // nothing is held); its back button runs `onEnd` and hides it.
  void Open(std::function<void()> onEnd, Arg arg);
  bool IsOpen() const;
  // The slot on display; -1 while none is.
  int Index() const { return Index_; }

 private:
  void StepForward(bool report);
  void StepBackward();
  // The next held slot from the one on display, `step` slots at a time; -1 for none.
  int NextHeld(int step) const;
  void ShowItem(int index);
  void OnIcon(int index);
  void Back();
  void ReadKeys();

  engine::WeakRef<App::scripts::UI::ButtonUI> BackButton_;
  engine::WeakRef<App::scripts::UI::ButtonUI> LeftButton_;
  engine::WeakRef<App::scripts::UI::ButtonUI> RightButton_;
  std::vector<engine::WeakRef<App::scripts::UI::ItemIconUI>> IconList_;
  std::vector<engine::WeakRef<engine::GameObject>> ItemList_;
  engine::WeakRef<engine::GameObject> Empty_;
  std::vector<bool> HaveItemList_;
  std::function<void()> OnEnd_;
  int Index_ = -1;
};
