/*
 * Adds the player's position, the flags that are on and the bug count to a JSON report, leaving
 * out a key when its manager is absent.
 */
#include "game/scene/GameReport.h"

#include "game/system/FlagManager.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {

void WriteGameReport(nlohmann::ordered_json& report) {
  if (const Player::PlayerManager* players = Player::PlayerManager::I(); players != nullptr && players->Player()) {
    const engine::Vec3 position = players->Player()->Position();
    report["player_position"] = {{"x", position.x}, {"y", position.y}};
  }
  if (const FlagManager* flags = FlagManager::I()) {
    // Starting from an array makes an empty flag list appear as [], which differs from the key
    // being absent.
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const Define::Flag flag : flags->ToFlagList(true)) names.push_back(Brindle::Utility::ToString(flag));
    report["flags_on"] = std::move(names);
  }
  if (const Gimmick::GimmickManager* gimmicks = Gimmick::GimmickManager::I())
    report["bug_count"] = gimmicks->CountBug();
}

}  // namespace App::scripts::System
