#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/TutorialPages.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSkin.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registry = scene.CreateObject("UIManager");
  registry.AddComponent<UIManager>();
  BuildTutorials(scene, skin);
}

}  // namespace App::scripts::UI
