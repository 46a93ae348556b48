/*
 * Assembles the objects behind the screen fades, letterbox bars, repair effect and glitch tile,
 * and wires their components together with plain pointers. The two Build functions fill in an
 * object directly, while the two prefab functions return a callable that does so later, possibly
 * many times. Each callable keeps its own share of the sheet, so its instances draw from the same
 * one.
 */
#include "game/effects/EffectPrefabs.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UiCanvas.h"
#include "engine/render/UiImage.h"
#include "game/effects/EffectAnimator.h"
#include "game/effects/EffectArt.h"
#include "game/effects/EffectManager.h"
#include "game/effects/EffectRepairController.h"
#include "game/effects/EffectSpriteBatch.h"
#include "game/effects/FadeManager.h"
#include "game/effects/MovieFadeManager.h"
#include "game/effects/MozaicBehavior.h"
#include "game/effects/RepairSparkleClip.h"

namespace App::scripts::Effect {
namespace {

engine::UiImage& AddPanel(engine::GameObject& canvas, std::string name, bool takesPointers) {
  engine::GameObject& panel = canvas.scene().CreateObject(std::move(name), &canvas);
  // PlaceBar and BuildFadeManager look this component up again and use it at once, so a panel has
  // to have one.
  panel.AddComponent<engine::RectTransform>();
  auto& image = panel.AddComponent<engine::UiImage>();
  image.setColor(engine::Color::Black());
  image.setRaycastTarget(takesPointers);
  return image;
}

// A bar across the canvas, tied to its top (y 1) or bottom (y 0) edge.
void PlaceBar(engine::UiImage& bar, float edge) {
  auto* rect = bar.gameObject().GetComponent<engine::RectTransform>();
  rect->setAnchors({0.0f, edge}, {1.0f, edge});
  // With the pivot on the same edge as the anchors, the bar grows inward from it: the top bar
  // hangs down from y 1 and the bottom bar rises from y 0. The width comes from the anchors, so
  // the size delta adds 0 to it.
  rect->setPivot({0.5f, edge});
  rect->setAnchoredPosition({});
  rect->setSizeDelta({0.0f, kMovieBarHeight});
}

void DrawOverTheWorld(EffectSpriteBatch& batch, std::shared_ptr<const EffectSheet> sheet,
                      std::string_view sortingLayer = kEffectSortingLayer) {
  batch.SetSheet(std::move(sheet));
  batch.setSortingLayer(std::string(sortingLayer));
  batch.setSortingOrder(kEffectSortingOrder);
}

}  // namespace

void BuildFadeManager(engine::GameObject& object) {
  object.AddComponent<engine::UiCanvas>().setSortingOrder(kFadeSortingOrder);
  engine::UiImage& overlay = AddPanel(object, "Overlay", true);
  overlay.gameObject().GetComponent<engine::RectTransform>()->Stretch();
  // FadeManager throws in Awake when it has no image, so the overlay must be set before Awake
  // runs.
  object.AddComponent<System::FadeManager>().SetImage(&overlay);
}

void BuildMovieFadeManager(engine::GameObject& object) {
  object.AddComponent<engine::UiCanvas>().setSortingOrder(kMovieBarsSortingOrder);
  engine::UiImage& up = AddPanel(object, "BarUp", false);
  engine::UiImage& down = AddPanel(object, "BarDown", false);
  PlaceBar(up, 1.0f);
  PlaceBar(down, 0.0f);
  object.AddComponent<System::MovieFadeManager>().SetImages(&up, &down);
}

engine::Prefab EffectManagerPrefab(std::shared_ptr<const EffectSheet> sheet, std::string_view sortingLayer) {
  // The layer name is copied into a string because the callable may outlive the text that the view
  // points to.
  return [sheet = std::move(sheet), layer = std::string(sortingLayer)](engine::GameObject& object) {
    engine::GameObject& effect = object.scene().CreateObject("EffectRepair", &object);
    DrawOverTheWorld(effect.AddComponent<EffectSpriteBatch>(), sheet, layer);
    auto& animator = effect.AddComponent<EffectAnimator>();
    // The name must be the controller's own constant, since the animator ignores a cross-fade to a
    // state it does not know.
    animator.AddState(std::string(EffectRepairController::kRepairState), std::make_shared<RepairSparkleClip>());
    auto& repair = effect.AddComponent<EffectRepairController>();
    repair.SetAnimator(&animator);
    object.AddComponent<EffectManager>().Repair = &repair;
  };
}

engine::Prefab MozaicTilePrefab(std::shared_ptr<const EffectSheet> sheet) {
  return [sheet = std::move(sheet)](engine::GameObject& object) {
    auto& tile = object.AddComponent<EffectSpriteBatch>();
    // The tile's only sprite is added once here, with its pivot pixel on the object and the
    // default white colour, so the batch's colour alone tints it.
    tile.Add({EffectFrame::Mozaic, 0, 0});
    DrawOverTheWorld(tile, sheet);
    object.AddComponent<MozaicBehavior>();
  };
}

}  // namespace App::scripts::Effect
