/*
 * Polls the flag, so Del() is called again on each update and has to tolerate repeats; without a
 * player or flag manager nothing happens.
 */
#include "game/world/PlayerManager.h"

#include "game/system/FlagManager.h"
#include "game/world/PlayerBehaviour.h"

namespace App::scripts::Player {

void PlayerManager::Update() {
  const System::FlagManager* flags = System::FlagManager::I();
  if (player != nullptr && flags != nullptr && flags->IsFlag(Define::Flag::DelPlayer)) player->Del();
}

}  // namespace App::scripts::Player
