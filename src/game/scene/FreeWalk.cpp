#include "game/scene/FreeWalk.h"

#include "engine/input/Input.h"
#include "game/scene/WorldRefresh.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {

void FreeWalk::Update() {
  if (!IsRestored_) {
    IsRestored_ = true;
    RestoreSavedFlags();
  }
  Player::PlayerManager* players = Player::PlayerManager::I();
  if (players == nullptr || players->Player() == nullptr) return;
  const engine::Input& input = engine::Input::Current();
  players->Player()->Move({input.GetAxis("Horizontal"), input.GetAxis("Vertical")});
}

}  // namespace App::scripts::System
