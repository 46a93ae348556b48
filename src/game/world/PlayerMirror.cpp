/*
 * Copies the player's visibility, flipped position and frame index to the reflection; both
 * animation pointers must be set before the first call.
 */
#include "game/world/PlayerMirror.h"

#include "engine/core/GameObject.h"
#include "game/world/Anim2DBehavior.h"

void PlayerMirror::LateUpdate() {
  engine::GameObject& reflection = Mirror->gameObject();
  const engine::GameObject& player = Player->gameObject();
  reflection.SetActive(player.activeInHierarchy());
  if (!reflection.activeInHierarchy()) return;
  const engine::Vec3 p = player.transform().position();
  // With the line at y = 3, a player at y = 1 is reflected to 2 * 3 - 1 = 5.
  reflection.transform().setPosition({p.x, 2.0f * MirrorPos.y - p.y, p.z});
  Mirror->ForceSetSprite(Player->Index());
}
