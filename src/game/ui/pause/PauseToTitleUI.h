#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
}

namespace App::scripts::UI {

class ButtonUI;
class UiSkin;

// The question before going back to the title, with a yes and a no button.
// Yes, which leaves the game, has the warning look; no has the keys' focus
// and is what the cancel keys (CancelKeys.h) answer, closing only the question.
class PauseToTitleUI : public engine::Component {
 public:
  void SetButtons(ButtonUI& yes, ButtonUI& no);
  void Update() override;
  void SetAction(std::function<void()> onYes, std::function<void()> onNo);
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  engine::WeakRef<ButtonUI> yesButton_;
  engine::WeakRef<ButtonUI> noButton_;
};

// The confirmation page ("PauseToTitle"), hidden: "PauseToTitleMessage",
// "PauseToTitleYesButton", "PauseToTitleNoButton". While it is up it owns
// the keys (the flow's B would open the console over it) and leaves clicks
// to the pause's back button and the fixed controls.
PauseToTitleUI& BuildPauseToTitle(engine::GameObject& canvas, const UiSkin& skin);

}  // namespace App::scripts::UI
