#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/InputManager.h"
#include "game/ui/MessageWindowUI.h"
#include "game/ui/OnscreenPad.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSkin.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registryObject = scene.CreateObject("UIManager");
  UIManager& registry = registryObject.AddComponent<UIManager>();
  scene.CreateObject("InputManager").AddComponent<System::InputManager>();
  registry.SetSearchButtonInGame(BuildSearchButton(scene));
  registry.SetController(BuildController(scene, skin));
  BuildNearIcon(scene, skin);
  registry.SetMessageWindow(BuildMessageWindow(scene, skin));
}

}  // namespace App::scripts::UI
