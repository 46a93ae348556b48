#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/CommandListUI.h"
#include "game/ui/ConsoleWindowUI.h"
#include "game/ui/DialogWindowUI.h"
#include "game/ui/KeyboardWindowUI.h"
#include "game/ui/LeftBugNumberUI.h"
#include "game/ui/LeftMenuBuilder.h"
#include "game/ui/LeftMenuUI.h"
#include "game/ui/TutorialPages.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiSkin.h"
#include "game/ui/UiStyle.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registryObject = scene.CreateObject("UIManager");
  auto& registry = registryObject.AddComponent<UIManager>();
  registry.SetConsoleWindow(BuildConsoleWindow(scene, skin));
  registry.SetKeyboardWindow(BuildKeyboardWindow(scene, skin));
  registry.SetCommandList(BuildCommandList(scene, skin));

  engine::GameObject& hud = UiKit::MakeCanvas(scene, "HudCanvas", UiStyle::kOrderHud);
  LeftMenuUI& leftMenu = BuildLeftMenu(hud, skin);
  registry.SetLeftMenu(leftMenu);
  LeftBugNumberUI& leftBugNumber = BuildLeftBugNumber(hud, skin);
  registry.SetLeftBugNumber(leftBugNumber);
  registry.SetDialog(BuildDialogWindow(scene, skin));
  BuildTutorials(scene, skin);

  // Shown from the start while the game flow that opens them is not there yet.
  leftMenu.SetAcative(true, true);
  leftMenu.SetAcativeMemo(true);
  leftBugNumber.Open();
}

}  // namespace App::scripts::UI
