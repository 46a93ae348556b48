#include "game/ui/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/InputNazoWindowUI.h"
#include "game/ui/RiddleSheetBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiSkin.h"

namespace App::scripts::UI {

void BuildGameUi(engine::Scene& scene, const UiSkin& skin) {
  engine::GameObject& registry = scene.CreateObject("UIManager");
  auto& ui = registry.AddComponent<UIManager>();
  ui.SetNazoUIManager(BuildRiddleSheets(scene, skin));
  engine::GameObject& riddleInput = UiKit::MakeCanvas(scene, "RiddleInput", UiStyle::kOrderWindows);
  ui.SetInputNazoWindow(BuildInputNazoWindow(riddleInput, "InputNazoWindow", 4, skin));
  ui.SetInputNazoWindow2(BuildInputNazoWindow(riddleInput, "InputNazoWindow2", 5, skin));
}

}  // namespace App::scripts::UI
