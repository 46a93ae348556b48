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

// The pause menu's first page: five buttons, one for each of the other pages.
class PauseMenuUI : public engine::Component {
 public:
  // What the buttons do. The save list has no button.
  struct Arg {
    std::function<void()> onSetting;
    std::function<void()> onToTitle;
    std::function<void()> onTutorial;
    std::function<void()> onCharaList;
    std::function<void()> onCommandList;
    std::function<void()> onSaveList;
  };

  struct Buttons {
    ButtonUI* setting;
    ButtonUI* toTitle;
    ButtonUI* tutorial;
    ButtonUI* charaList;
    ButtonUI* commandList;
  };

  void SetButtons(const Buttons& buttons);
  void Setup(const Arg& arg);
  void Open();
  void Close();
  bool IsOpen() const;

 private:
  engine::WeakRef<ButtonUI> SettingButton_;
  engine::WeakRef<ButtonUI> ToTitleButton_;
  engine::WeakRef<ButtonUI> TutorialButton_;
  engine::WeakRef<ButtonUI> CharaListButton_;
  engine::WeakRef<ButtonUI> CommandListButton_;
};

// The menu page ("PauseMenu"), hidden: "PauseSettingButton", "PauseToTitleButton",
// "PauseTutorialButton", "PauseCharaListButton", "PauseCommandListButton".
PauseMenuUI& BuildPauseMenu(engine::GameObject& canvas, const UiSkin& skin);

}  // namespace App::scripts::UI
