#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class ButtonUI;
class CrossKeyUI;

// The on-screen controls: the stick, A (and the wide A-OK area used while a
// message is shown), B, pause and item. The controls live on a child of this
// object, shown while the game has the pad open and the onscreen_pad setting
// lets it be seen (checked every frame against the device used last).
class ControllerUI : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* pad = nullptr;  // the controls' common parent
    ButtonUI* aButton = nullptr;
    ButtonUI* aButtonOk = nullptr;
    ButtonUI* bButton = nullptr;
    ButtonUI* pauseButton = nullptr;
    ButtonUI* itemButton = nullptr;
    CrossKeyUI* crossKey = nullptr;
  };
  void SetParts(const Parts& parts);

  void Update() override;

  // A and A-OK run onPressA, B runs onPressB; the search button over the near
  // icon reports its tap and runs onPressA too.
  void Setup(std::function<void()> onPressA, std::function<void()> onPressB);
  void Open(bool isCursor, bool isPause, bool isHint);
  // Swaps A for the wide A-OK area (while a message is shown).
  void ChangeAOKButtton();
  void Close();
  void SetupPauseButton(std::function<void()> onPause);
  void SetupItemButton(std::function<void()> onItem);
  // The item button replaced the hint button; kept for the callers that wire it.
  void SetupHintButton(const std::function<void()>& onHint);
  void ClosePauseButton();
  void Init() {}

  CrossKeyUI& CrossKey() const { return *CrossKey_; }
  bool IsAButton_OK() const;
  // The game has the pad open (it may still be out of sight by the setting).
  bool IsOpen() const { return IsOpen_; }

 private:
  void ApplyShown();
  // The stick's area takes touches only where a touch means something: to
  // steer while walking, or to turn a talk's page. Anywhere else it would lie
  // over the windows beneath the pad, the pause menu's buttons among them.
  void SetStickAreaTouchable(bool touchable);

  engine::WeakRef<engine::GameObject> Pad_;
  engine::WeakRef<ButtonUI> AButton_;
  engine::WeakRef<ButtonUI> AButton_OK_;
  engine::WeakRef<ButtonUI> BButton_;
  engine::WeakRef<ButtonUI> PauseButton_;
  engine::WeakRef<ButtonUI> ItemButton_;
  engine::WeakRef<CrossKeyUI> CrossKey_;
  bool IsOpen_ = false;
};

}  // namespace App::scripts::UI
