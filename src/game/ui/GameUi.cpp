/*
 * Assembles the game scene's UI in one pass. The UIManager registry is created first; each builder
 * then makes its part, and most of the results are handed to the registry, through which other
 * code such as InputManager finds them. The near icon and the tutorials are built here without
 * being passed to it.
 */
#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/CommandListUI.h"
#include "game/ui/ConsoleWindowUI.h"
#include "game/ui/DialogWindowUI.h"
#include "game/ui/InputManager.h"
#include "game/ui/InputNazoWindowUI.h"
#include "game/ui/KeyboardWindowUI.h"
#include "game/ui/LeftBugNumberUI.h"
#include "game/ui/LeftMenuBuilder.h"
#include "game/ui/LeftMenuUI.h"
#include "game/ui/MessageWindowUI.h"
#include "game/ui/OnscreenPad.h"
#include "game/ui/PauseUIManager.h"
#include "game/ui/RiddleSheetBuilder.h"
#include "game/ui/TutorialPages.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiSkin.h"
#include "game/ui/UiStyle.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registry = scene.CreateObject("UIManager");
  auto& windows = registry.AddComponent<UIManager>();
  // Its Start looks up the controller through the registry, so SetController has to have run by
  // then.
  scene.CreateObject("InputManager").AddComponent<System::InputManager>();
  windows.SetSearchButtonInGame(BuildSearchButton(scene));
  windows.SetController(BuildController(scene, skin));
  BuildNearIcon(scene, skin);
  windows.SetMessageWindow(BuildMessageWindow(scene, skin));
  windows.SetConsoleWindow(BuildConsoleWindow(scene, skin));
  windows.SetKeyboardWindow(BuildKeyboardWindow(scene, skin));
  windows.SetCommandList(BuildCommandList(scene, skin));

  // The counter and the left menu get separate canvases because they are layered at different
  // orders, the HUD's and the pad's.
  engine::GameObject& hud = UiKit::MakeCanvas(scene, "HudCanvas", UiStyle::kOrderHud);
  engine::GameObject& menuCanvas = UiKit::MakeCanvas(scene, "LeftMenuCanvas", UiStyle::kOrderPad);
  windows.SetLeftMenu(BuildLeftMenu(menuCanvas, skin));
  LeftBugNumberUI& leftBugNumber = BuildLeftBugNumber(hud, skin);
  windows.SetLeftBugNumber(leftBugNumber);
  windows.SetDialog(BuildDialogWindow(scene, skin));
  BuildTutorials(scene, skin);
  windows.SetNazoUIManager(BuildRiddleSheets(scene, skin));
  engine::GameObject& riddleInput = UiKit::MakeCanvas(scene, "RiddleInput", UiStyle::kOrderWindows);
  // The two riddle windows share a canvas and differ in their number of wheels, four and five.
  // Each hides itself, so the canvas can stay active.
  windows.SetInputNazoWindow(BuildInputNazoWindow(riddleInput, "InputNazoWindow", 4, skin));
  windows.SetInputNazoWindow2(BuildInputNazoWindow(riddleInput, "InputNazoWindow2", 5, skin));
  windows.SetPauseManager(BuildPauseUi(scene, skin));
  // The game flow opens the counter and wires the left menu once the saved game is loaded.
}

}  // namespace App::scripts::UI
