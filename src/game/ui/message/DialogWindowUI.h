#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {
class GameObject;
class Scene;
class UiNavigationGroup;
class UiText;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class DestructiveLook;
class UiSkin;

// The question box over everything: a message and either two buttons (left
// and right) or one in the centre. It never closes itself; the callbacks the
// caller hands in decide when it goes.
//
// Of two choices the caller names the one that cannot be taken back: it gets
// the warning look, and the other one, the safe answer, has the keys' focus
// and is what the cancel keys (CancelKeys.h) answer. With one button those keys
// press it.
class DialogWindowUI : public engine::Component {
 public:
  enum class Side { Left, Right };

  struct Parts {
    engine::UiText& message;
    ButtonUI& leftButton;
    engine::UiText& leftButtonText;
    ButtonUI& rightButton;
    engine::UiText& rightButtonText;
    ButtonUI& centerButton;
    engine::UiText& centerButtonText;
    DestructiveLook& leftLook;
    DestructiveLook& rightLook;
    engine::UiNavigationGroup& navigation;
  };
  void Setup(const Parts& parts);
  void Update() override;

  void Open(std::string text, std::string left, std::function<void()> onLeft, std::string right,
            std::function<void()> onRight, Side destructive);
  void OpenChoice(std::string text, std::string left, std::function<void()> onLeft, std::string right,
                  std::function<void()> onRight, Side safe);
  void Open(std::string text, std::string center, std::function<void()> onCenter);
  void Close();
  bool IsOpen() const;

 private:
  void Show(std::string text);
  void ShowTwo(std::string text, std::string left, std::function<void()> onLeft, std::string right,
               std::function<void()> onRight, Side safe);
  void AnswerWith(ButtonUI& safe);

  engine::WeakRef<engine::UiText> Message_;
  engine::WeakRef<ButtonUI> LeftButton_;
  engine::WeakRef<engine::UiText> LeftButtonText_;
  engine::WeakRef<ButtonUI> RightButton_;
  engine::WeakRef<engine::UiText> RightButtonText_;
  engine::WeakRef<ButtonUI> CenterButton_;
  engine::WeakRef<engine::UiText> CenterButtonText_;
  engine::WeakRef<DestructiveLook> LeftLook_;
  engine::WeakRef<DestructiveLook> RightLook_;
  engine::WeakRef<engine::UiNavigationGroup> Navigation_;
  engine::WeakRef<ButtonUI> Safe_;  // pressed by the cancel keys
};

// Builds the dialog, hidden, on a canvas of its own over every other window:
// "DialogWindow" with a dimmed backdrop that takes every press behind it and
// a highlight the arrow keys or the pad move over its buttons,
// "DialogMessageText", and "DialogLeftButton", "DialogRightButton" and
// "DialogCenterButton" (labels: the button's name + "Label").
DialogWindowUI& BuildDialogWindow(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
