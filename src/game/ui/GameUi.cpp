#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/CommandListUI.h"
#include "game/ui/ConsoleWindowUI.h"
#include "game/ui/InputManager.h"
#include "game/ui/KeyboardWindowUI.h"
#include "game/ui/MessageWindowUI.h"
#include "game/ui/OnscreenPad.h"
#include "game/ui/TutorialPages.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSkin.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registry = scene.CreateObject("UIManager");
  auto& windows = registry.AddComponent<UIManager>();
  scene.CreateObject("InputManager").AddComponent<System::InputManager>();
  windows.SetSearchButtonInGame(BuildSearchButton(scene));
  windows.SetController(BuildController(scene, skin));
  BuildNearIcon(scene, skin);
  windows.SetMessageWindow(BuildMessageWindow(scene, skin));
  windows.SetConsoleWindow(BuildConsoleWindow(scene, skin));
  windows.SetKeyboardWindow(BuildKeyboardWindow(scene, skin));
  windows.SetCommandList(BuildCommandList(scene, skin));
  BuildTutorials(scene, skin);
}

}  // namespace App::scripts::UI
