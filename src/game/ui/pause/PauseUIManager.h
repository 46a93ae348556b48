#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/utility/EnumNames.h"
#include "game/utility/StateMachine.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace App::scripts::UI {

class ButtonUI;
class PauseCharaListUI;
class PauseCommandList;
class PauseMenuUI;
class PauseSettingUI;
class PauseToTitleUI;
class PauseTutorialUI;
class UiSkin;

// The pause menu over the game: the menu page and one page for each of its
// buttons, run as a state machine with one shared back button. The title
// screen opens the settings page alone, with its own back button. Reached as
// UIManager::PauseManager().
//
// The pages are worked by pointer. While a page is shown, Escape on the
// keyboard and B on a gamepad press the back button that page shows.
class PauseUIManager : public engine::Component {
 public:
#define PAUSE_UI_MANAGER_STATE_MEMBERS(X) \
  X(None, 0)                              \
  X(Menu, 1)                              \
  X(Setting, 2)                           \
  X(ToTitle, 3)                           \
  X(Tutorial, 4)                          \
  X(CharaList, 5)                         \
  X(CommandList, 6)                       \
  X(SaveList, 7)
  BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, PAUSE_UI_MANAGER_STATE_MEMBERS)
#undef PAUSE_UI_MANAGER_STATE_MEMBERS

  struct Pages {
    PauseMenuUI* menu;
    PauseSettingUI* setting;
    PauseTutorialUI* tutorial;
    PauseCharaListUI* charaList;
    PauseToTitleUI* toTitle;
    PauseCommandList* commandList;
    ButtonUI* backButton;
    ButtonUI* titleBackButton;
    engine::GameObject* veil;  // dims the game while a page is shown
  };

  // Binds the menu's buttons to their pages, registers the states and enters None.
  void Setup(const Pages& pages);
  void Update() override;

  // The game's pause: the menu, whose back button runs `onEnd`.
  void Open(std::function<void()> onEnd);
  // The title's settings button: the settings page alone; its back button
  // runs `onEnd` and closes.
  void OpenFromTitle(std::function<void()> onEnd);
  void Close();
  // Closes without running the menu's end action.
  void ForceClose();
  // Turns the back button's presses on or off; it stays shown.
  void SetButtonEnable(bool enable);
  void SetToTitleAction(std::function<void()> onToTitle);
  // Shows the player in the character list.
  void AddPlayer();
  // Only on the character list may the player add themselves back.
  bool IsAddPlayer() const;
  PauseTutorialUI* Tutorial() const { return Tutorial_.get(); }
  State CurrentState() const { return StateMachine_.CurrentState(); }

 private:
  using Machine = Brindle::Utility::StateMachine<State>;

  void SetupStateNone();
  void SetupStateMenu();
  void SetupStateSetting();
  void SetupStateToTitle();
  void SetupStateTutorial();
  void SetupStateCharaList();
  void SetupStateCommandList();
  void SetupStateSaveList();
  void BindBack(std::function<void()> action) const;
  // Escape or B presses the back button the current page shows.
  void PressBackByKey() const;

  Machine StateMachine_;
  engine::WeakRef<PauseMenuUI> Menu_;
  engine::WeakRef<PauseSettingUI> Setting_;
  engine::WeakRef<PauseTutorialUI> Tutorial_;
  engine::WeakRef<PauseCharaListUI> CharaList_;
  engine::WeakRef<PauseToTitleUI> ToTitle_;
  engine::WeakRef<PauseCommandList> CommandList_;
  engine::WeakRef<ButtonUI> BackButton_;
  engine::WeakRef<ButtonUI> TitleBackButton_;
  engine::WeakRef<engine::GameObject> Veil_;
  std::function<void()> OnEnd_ = [] {};
  std::function<void()> OnToTitle_ = [] {};
  bool IsFromTitle_ = false;
  std::uint64_t openedFrame_ = 0;
};

// The pause menu on its own canvas (over the message window, under the
// tutorials it plays), every page hidden: the canvas "PauseUIManager", the
// pages "PauseMenu", "PauseSetting", "PauseToTitle", "PauseTutorial",
// "PauseCharaList", "PauseCommandList", the back buttons "PauseBackButton" and
// "PauseTitleBackButton" and the veil "PauseVeil".
PauseUIManager& BuildPauseUi(engine::Scene& scene, const UiSkin& skin);

}  // namespace App::scripts::UI
