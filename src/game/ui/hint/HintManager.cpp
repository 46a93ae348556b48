/*
 * Creates the scene object that holds the hint pages and fills it from hints.json; a refused file
 * leaves the list empty, its reason already logged.
 */
#include "game/ui/hint/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/hint/HintPagesFile.h"
#include "game/ui/kit/UiSkin.h"

namespace App::scripts::Hint {

HintManager& BuildHintManager(engine::Scene& scene, const UI::UiSkin& skin) {
  auto& manager = scene.CreateObject("HintManager").AddComponent<HintManager>();
  manager.SetHintUserDataList(ReadHintPages(skin.ContentFile("hints.json")).pages);
  return manager;
}

}  // namespace App::scripts::Hint
