#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSkin.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  static_cast<void>(skin);
  engine::GameObject& registry = scene.CreateObject("UIManager");
  registry.AddComponent<UIManager>();
}

}  // namespace App::scripts::UI
