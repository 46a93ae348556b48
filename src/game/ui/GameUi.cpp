#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/CommandListUI.h"
#include "game/ui/ConsoleWindowUI.h"
#include "game/ui/InputNazoWindowUI.h"
#include "game/ui/KeyboardWindowUI.h"
#include "game/ui/PauseUIManager.h"
#include "game/ui/RiddleSheetBuilder.h"
#include "game/ui/TutorialPages.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiSkin.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registry = scene.CreateObject("UIManager");
  auto& windows = registry.AddComponent<UIManager>();
  windows.SetConsoleWindow(BuildConsoleWindow(scene, skin));
  windows.SetKeyboardWindow(BuildKeyboardWindow(scene, skin));
  windows.SetCommandList(BuildCommandList(scene, skin));
  BuildTutorials(scene, skin);
  windows.SetNazoUIManager(BuildRiddleSheets(scene, skin));
  engine::GameObject& riddleInput = UiKit::MakeCanvas(scene, "RiddleInput", UiStyle::kOrderWindows);
  windows.SetInputNazoWindow(BuildInputNazoWindow(riddleInput, "InputNazoWindow", 4, skin));
  windows.SetInputNazoWindow2(BuildInputNazoWindow(riddleInput, "InputNazoWindow2", 5, skin));
  windows.SetPauseManager(BuildPauseUi(scene, skin));
}

}  // namespace App::scripts::UI
