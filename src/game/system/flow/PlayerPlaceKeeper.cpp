/*
 * Saves the spot where the player stands and the way they face, and puts them back there when a
 * saved game is continued. Keep and Restore share one table of directions, so a facing is saved as
 * an index and read back as the same vector. Restore has to run first, as it switches keeping on.
 */
#include "game/system/flow/PlayerPlaceKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/system/PlayerPlace.h"
#include "game/system/SaveDataManager.h"
#include "game/world/CameraManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerBody.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {
namespace {

Player::PlayerBehaviour* ThePlayer() {
  const Player::PlayerManager* players = Player::PlayerManager::I();
  return players != nullptr ? players->Player() : nullptr;
}

// The ways of facing as the player's body looks, in the order of PlayerPlace::Facing.
constexpr engine::Vec2 kLooks[] = {{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};

// A look equal to none of the four entries falls back to Down. For example {1, 0} matches index 3,
// while a diagonal matches nothing.
PlayerPlace::Facing FacingOf(engine::Vec2 look) {
  for (int i = 0; i < 4; ++i) {
    if (kLooks[i] == look) return static_cast<PlayerPlace::Facing>(i);
  }
  return PlayerPlace::Facing::Down;
}

}  // namespace

void PlayerPlaceKeeper::Keep() {
  const Player::PlayerBehaviour* player = ThePlayer();
  SaveDataManager* save = SaveDataManager::I();
  // Before Restore has run, the player is not yet at the saved place, and keeping then would
  // overwrite it.
  if (!keeping_ || player == nullptr || save == nullptr) return;
  PlayerPlace place;
  place.position = player->Position().xy();
  if (const Player::PlayerBody* body = player->Body()) place.facing = FacingOf(body->LookDirection());
  save->SetPlayerPlace(place);
}

void PlayerPlaceKeeper::Restore() {
  // Set ahead of the early returns, so a game with no saved place, or a refused one, is still kept
  // from now on.
  keeping_ = true;
  Player::PlayerBehaviour* player = ThePlayer();
  const SaveDataManager* save = SaveDataManager::I();
  if (player == nullptr || save == nullptr) return;
  const std::optional<PlayerPlace> place = save->GetPlayerPlace();
  if (!place) return;
  if (!standingRoom_ || !standingRoom_(place->position)) {
    engine::Log::Infof("[PlayerPlace] ({}, {}) is no longer free; the game starts at the start", place->position.x,
                       place->position.y);
    return;
  }
  // Only x and y are saved; the depth stays the player's current one.
  player->transform().setPosition(engine::Vec3(place->position, player->Position().z));
  player->Stop();
  // Turned that way, standing still.
  if (Player::PlayerBody* body = player->Body()) {
    body->Move(kLooks[static_cast<int>(place->facing)]);
    body->Move({});
  }
  // The fade from black opens on the player, not on the map's start.
  if (auto* camera = CameraManager::I()) camera->FollowPlayer();
}

}  // namespace App::scripts::System
