/*
 * Builds the game's windows and overlays into one scene and registers those that other code
 * reaches through UIManager. The registry object comes first, because each following setter needs
 * it. Most steps are a builder call whose result goes straight to a setter; the steps without a
 * setter leave their parts to work on their own in the scene. Layers come from the order given to
 * each canvas, here or inside the builders.
 */
#include "game/ui/kit/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/ads/LoadingDialogUI.h"
#include "game/ui/ads/MovieRecoveryUI.h"
#include "game/ui/console/CommandListUI.h"
#include "game/ui/console/ConsoleWindowUI.h"
#include "game/ui/console/KeyboardWindowUI.h"
#include "game/ui/ending/EndingConsoleWindowUI.h"
#include "game/ui/ending/EndingUI.h"
#include "game/ui/ending/EndingWindows.h"
#include "game/ui/ending/ShareWindowUI.h"
#include "game/ui/hint/HintManager.h"
#include "game/ui/hint/HintWindowUI.h"
#include "game/ui/hud/LeftBugNumberUI.h"
#include "game/ui/hud/LeftMenuBuilder.h"
#include "game/ui/hud/LeftMenuUI.h"
#include "game/ui/hud/OnscreenPad.h"
#include "game/ui/item/ItemWindowBuilder.h"
#include "game/ui/kit/InputManager.h"
#include "game/ui/kit/UIManager.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiSkin.h"
#include "game/ui/kit/UiStyle.h"
#include "game/ui/memo/MemoPadBuilder.h"
#include "game/ui/message/DialogWindowUI.h"
#include "game/ui/message/MessageWindowUI.h"
#include "game/ui/movie/MovieScreen.h"
#include "game/ui/pause/PauseUIManager.h"
#include "game/ui/riddle/InputNazoWindowUI.h"
#include "game/ui/riddle/RiddleSheetBuilder.h"
#include "game/ui/tutorial/TutorialPages.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  UiKit::UseGameHighlight();
  engine::GameObject& registry = scene.CreateObject("UIManager");
  // The reference is used to the end of the function, so the registry object must not be destroyed
  // while the rest is built.
  auto& windows = registry.AddComponent<UIManager>();
  scene.CreateObject("InputManager").AddComponent<System::InputManager>();
  windows.SetSearchButtonInGame(BuildSearchButton(scene));
  windows.SetController(BuildController(scene, skin));
  // The near icon is built but not registered, so UIManager gets no reference to it here.
  BuildNearIcon(scene, skin);
  windows.SetMessageWindow(BuildMessageWindow(scene, skin));
  windows.SetConsoleWindow(BuildConsoleWindow(scene, skin));
  windows.SetKeyboardWindow(BuildKeyboardWindow(scene, skin));
  windows.SetCommandList(BuildCommandList(scene, skin));

  engine::GameObject& hud = UiKit::MakeCanvas(scene, "HudCanvas", UiStyle::kOrderHud);
  // The left menu has its own canvas at the pad's order, apart from the HUD canvas that holds the
  // bug counter. The item window relies on this: its canvas lies under the menu, which keeps the
  // memo button in reach.
  engine::GameObject& menuCanvas = UiKit::MakeCanvas(scene, "LeftMenuCanvas", UiStyle::kOrderPad);
  windows.SetLeftMenu(BuildLeftMenu(menuCanvas, skin));
  LeftBugNumberUI& leftBugNumber = BuildLeftBugNumber(hud, skin);
  windows.SetLeftBugNumber(leftBugNumber);
  windows.SetDialog(BuildDialogWindow(scene, skin));
  BuildTutorials(scene, skin);
  windows.SetNazoUIManager(BuildRiddleSheets(scene, skin));
  // Both riddle input windows share this canvas. They come from the same builder and differ in the
  // object name and the number passed, and each has its own setter.
  engine::GameObject& riddleInput = UiKit::MakeCanvas(scene, "RiddleInput", UiStyle::kOrderWindows);
  windows.SetInputNazoWindow(BuildInputNazoWindow(riddleInput, "InputNazoWindow", 4, skin));
  windows.SetInputNazoWindow2(BuildInputNazoWindow(riddleInput, "InputNazoWindow2", 5, skin));
  windows.SetPauseManager(BuildPauseUi(scene, skin));
  windows.SetEndingConsole(BuildEndingConsole(scene, skin));
  BuildEndingSprite(scene, skin);
  BuildEndingScreen(scene, skin);
  windows.SetEndingMessageWindow(BuildEndingMessageWindow(scene, skin));
  // Kept in a local because two places need the same window: the registry and the result sharing,
  // which takes it as an argument and so has to be built after it.
  ShareWindowUI& share = BuildShareWindow(scene, skin);
  windows.SetShareWindow(share);
  BuildResultSharing(scene, skin, share);
  windows.SetLoadingDialog(BuildLoadingDialog(scene, skin));
  windows.SetMovieRecovery(BuildMovieRecovery(scene, skin));
  windows.SetItemWindow(BuildItemWindow(scene, skin));
  // The memo pad, the movie screen and the hint manager are not handed to UIManager; of the hint
  // parts only the window is registered.
  BuildMemoPad(scene, skin);
  BuildMovieScreen(scene, MovieFileOf(skin));
  Hint::BuildHintManager(scene, skin);
  windows.SetHintWindow(BuildHintWindow(scene, skin));
  // The game flow opens the counter and wires the left menu once the saved game is loaded.
}

}  // namespace App::scripts::UI
