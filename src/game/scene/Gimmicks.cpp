/*
 * Turns each gimmick of the map into a scene object with a collider, a sprite display, an
 * animation and a controller. BuildGimmicks walks the map's list and reads the state lists and
 * atlas names at the same index, so the three must stay parallel. The display gets its atlas
 * before the erase mask is made, because the mask is measured from a frame of that atlas. The
 * controller comes last, once the collider and animation it is handed exist.
 */
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scene/GameScene.h"
#include "game/scene/WorldLayers.h"
#include "game/scene/WorldParts.h"
#include "game/scene/YSort.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/GimmickController.h"

namespace App::scripts::System {
namespace {

using Gimmick::GimmickStateData;
using Gimmick::GimmickUserData;

// The first frame the erased state shows, which the erase mask covers.
engine::Sprite ErasedFrame(const GimmickUserData& states, const engine::Atlas& atlas) {
  // Some state must have IsDelBugy set, or `erased` is the end iterator and may not be
  // dereferenced; BuildGimmicks asks HasEraseEffect first.
  const auto erased = std::find_if(states.StateList.begin(), states.StateList.end(),
                                   [](const GimmickStateData& state) { return state.IsDelBugy; });
  const Anim2D::Anim2DUserDataRef& view = erased->View;
  if (view == nullptr || view->SpriteDataList_.empty()) return {};
  return atlas.sprite(view->SpriteDataList_.front().Sprite_);
}

// The erase effect grows this mask's height from 0; hanging from the
// sprite's top edge, it wipes the sprite away downwards.
void AddEraseMask(engine::Scene& scene, engine::GameObject& gimmick, engine::SpriteRenderer& display,
                  const GimmickUserData& states) {
  engine::GameObject& object = scene.CreateObject("EraseMask", &gimmick);
  engine::SpriteMask& mask = object.AddComponent<engine::SpriteMask>();
  const engine::Sprite frame =
      display.sprite().atlas != nullptr ? ErasedFrame(states, *display.sprite().atlas) : engine::Sprite{};
  // Pixels become world units here: a 32 by 48 frame at 16 pixels per unit makes a mask of 2 by 3.
  // With a frame pivot of y 0.25 the top edge lies (1 - 0.25) * 3 = 2.25 above the object, and the
  // mask hangs from there.
  if (const engine::AtlasFrame* info = frame.info()) {
    const float ppu = frame.atlas->pixelsPerUnit();
    const engine::Vec2 size{static_cast<float>(info->rect.w) / ppu, static_cast<float>(info->rect.h) / ppu};
    mask.setSize(size);
    mask.setPivot({info->pivot.x, 1.0f});
    object.transform().setLocalPosition({0.0f, (1.0f - info->pivot.y) * size.y, 0.0f});
  }
  // At height 0 the mask covers nothing, so the sprite, visible outside it, shows whole until the
  // effect starts.
  object.transform().setLocalScale({1.0f, 0.0f});
  display.setMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
}

bool HasEraseEffect(const GimmickUserData& states) {
  return std::any_of(states.StateList.begin(), states.StateList.end(),
                     [](const GimmickStateData& state) { return state.IsDelBugy; });
}

// Villagers are drawn from the player's own sheets.
bool IsPerson(const GameWorld& world, std::size_t gimmick) {
  // Without the empty check, a gimmick that shows nothing would count as a person whenever the
  // player has no atlas either.
  return !world.playerAtlas.empty() && world.gimmickAtlases[gimmick] == world.playerAtlas;
}

// A villager's body is a person's, whatever rectangle the map gives; other objects fill their rectangle.
void ShapeBody(engine::BoxCollider2D& collider, const Map::MapGimmick& gimmick, bool person) {
  if (person) {
    collider.setSize(kVillagerBodySize);
    collider.setOffset(kVillagerBodyOffset);
    return;
  }
  // The offset is relative to the object: a 2 by 1 rectangle at (4, -6) has its centre at (5,
  // -5.5), so for a position of (5, -6) the offset is (0, 0.5).
  const engine::Rect& rect = gimmick.rect;
  collider.setSize({rect.w, rect.h});
  collider.setOffset(engine::Vec2{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f} - gimmick.position);
}

}  // namespace

void BuildGimmicks(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases) {
  engine::GameObject& parent = scene.CreateObject(std::string(kGimmicksObject));
  for (std::size_t i = 0; i < world.map.gimmicks.size(); ++i) {
    const Map::MapGimmick& gimmick = world.map.gimmicks[i];
    const Gimmick::GimmickUserDataRef& states = world.gimmickStates[i];
    const std::string& atlas = world.gimmickAtlases[i];
    engine::GameObject& object = scene.CreateObject(gimmick.name, &parent);
    object.setLayer(std::string(kGimmickLayer));
    object.transform().setPosition(engine::Vec3(gimmick.position, 0.0f));
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    ShapeBody(collider, gimmick, IsPerson(world, i));
    auto& display = object.AddComponent<engine::SpriteRenderer>();
    // No frame is chosen yet, but the atlas must already be set for AddEraseMask. An empty name
    // gives a null atlas without asking `atlases`.
    display.setSprite(engine::Sprite{atlas.empty() ? nullptr : atlases(atlas), engine::kNoFrame});
    display.setSortingLayer(std::string(Map::kObjectsLayer));
    auto& animation = object.AddComponent<Anim2D::Anim2DBehavior>();
    object.AddComponent<YSort>();
    if (HasEraseEffect(*states)) AddEraseMask(scene, object, display, *states);
    auto& controller = object.AddComponent<Gimmick::GimmickController>();
    controller.SetGimmickUserData(states);
    controller.SetCollider(&collider);
    controller.SetAnimation(&animation);
  }
}

}  // namespace App::scripts::System
