/*
 * Builds the player as two objects: the outer one carries the physics body and the behaviour, its
 * child "Body" the sprite and animation. When the map has a mirror, a second sprite is built as
 * the reflection and linked to the player's animation, so that animation has to exist first.
 * BuildPlayer returns the behaviour, which the scene owns as a component.
 */
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scene/GameScene.h"
#include "game/scene/WorldLayers.h"
#include "game/scene/WorldParts.h"
#include "game/scene/YSort.h"
#include "game/world/Anim2DBehavior.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerBody.h"
#include "game/world/PlayerMirror.h"

namespace App::scripts::System {
namespace {

using Anim2D::Anim2DBehavior;
using Anim2D::Anim2DUserDataRef;

// Shared by the player and the reflection. The sprite starts with an atlas but no frame, and the
// atlas may be null.
Anim2DBehavior& AddSprite(engine::GameObject& object, const std::shared_ptr<const engine::Atlas>& atlas,
                          std::vector<Anim2DUserDataRef> animations) {
  auto& display = object.AddComponent<engine::SpriteRenderer>();
  display.setSprite(engine::Sprite{atlas, engine::kNoFrame});
  display.setSortingLayer(std::string(Map::kObjectsLayer));
  auto& animation = object.AddComponent<Anim2DBehavior>();
  animation.SetAnim2DDataList(std::move(animations));
  return animation;
}

// PlayerBody plays entries 2, 3, 0, 1 of the reflection's list while the
// player walks down, left, up, right; a mirror shows those walks as up,
// left, down, right.
std::vector<Anim2DUserDataRef> ReflectionList(const std::vector<Anim2DUserDataRef>& playerList) {
  // The list must hold at least four animations, in the order down, left, up, right.
  const Anim2DUserDataRef& down = playerList[0];
  const Anim2DUserDataRef& left = playerList[1];
  const Anim2DUserDataRef& up = playerList[2];
  const Anim2DUserDataRef& right = playerList[3];
  // Left and right are swapped against the player's list. Walking left plays entry 3, which must
  // hold left again, while walking down plays entry 2, up.
  return {down, right, up, left};
}

Anim2DBehavior& BuildReflection(engine::Scene& scene, const GameWorld& world,
                                const std::shared_ptr<const engine::Atlas>& atlas, Anim2DBehavior& playerAnimation) {
  // The map must have a mirror; BuildPlayer checks before calling.
  const Map::MapMirror& mirror = *world.map.mirror;
  engine::GameObject& root = scene.CreateObject("PlayerMirror");
  engine::GameObject& reflection = scene.CreateObject("Reflection", &root);
  Anim2DBehavior& animation = AddSprite(reflection, atlas, ReflectionList(world.playerAnimations));
  animation.IsNoTimer = true;
  reflection.AddComponent<YSort>().Follow(&playerAnimation.transform(), 1);
  // Without a glass rectangle no mask is made and the reflection is not clipped.
  if (mirror.glass) {
    engine::GameObject& glass = scene.CreateObject("Glass", &root);
    glass.transform().setPosition({mirror.glass->x, mirror.glass->y, 0.0f});
    auto& mask = glass.AddComponent<engine::SpriteMask>();
    mask.setSize({mirror.glass->w, mirror.glass->h});
    // With its pivot in the lower-left corner, the mask can be placed by the rectangle's x and y
    // directly.
    mask.setPivot({0.0f, 0.0f});
    reflection.GetComponent<engine::SpriteRenderer>()->setMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  }
  auto& mirrorComponent = root.AddComponent<PlayerMirror>();
  mirrorComponent.MirrorPos = {0.0f, mirror.lineY};
  mirrorComponent.Mirror = &animation;
  mirrorComponent.Player = &playerAnimation;
  return animation;
}

}  // namespace

Player::PlayerBehaviour& BuildPlayer(engine::Scene& scene, const GameWorld& world, const AtlasSource& atlases) {
  const Map::MapPlayer& start = world.map.player;
  // A world without a player atlas gives null here, and the sprites are built without pictures.
  const auto atlas = world.playerAtlas.empty() ? nullptr : atlases(world.playerAtlas);
  engine::GameObject& player = scene.CreateObject("Player");
  player.setLayer(std::string(kPlayerLayer));
  player.transform().setPosition(engine::Vec3(start.position, 0.0f));
  // A dynamic body would otherwise be turned by its collisions, and the sprite below it would tilt
  // along.
  player.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic).setFixedRotation(true);
  // IsStandingRoom tests the map's bounds with the same size and offset, so both places must keep
  // using these constants.
  player.AddComponent<engine::BoxCollider2D>(kPlayerBodySize).setOffset(kPlayerBodyOffset);
  auto& behaviour = player.AddComponent<Player::PlayerBehaviour>();

  engine::GameObject& visual = scene.CreateObject("Body", &player);
  Anim2DBehavior& animation = AddSprite(visual, atlas, world.playerAnimations);
  visual.AddComponent<YSort>();
  auto& body = visual.AddComponent<Player::PlayerBody>();
  body.SetAnim2D(&animation);
  if (world.map.mirror) body.SetMirrorAnim2D(&BuildReflection(scene, world, atlas, animation));
  return behaviour;
}

}  // namespace App::scripts::System
