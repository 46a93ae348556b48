/*
 * Feeds the analytics through callbacks that capture nothing, so no pointer into a scene is kept
 * between calls. BuildAnalytics creates the object with its client and manager, then installs the
 * callbacks through the manager's global instance.
 */
#include "game/scene/GameStateForAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/system/SaveDataManager.h"
#include "game/system/StopwatchPlayTime.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace App::scripts::System {

Analytics::GameStateReaders GameStateForAnalytics() {
  Analytics::GameStateReaders readers;
  readers.playerPosition = []() -> std::optional<engine::Vec2> {
    const Player::PlayerManager* manager = Player::PlayerManager::I();
    // The manager can exist without a player, so both are tested before the position is read.
    if (manager == nullptr || manager->Player() == nullptr) return std::nullopt;
    return manager->Player()->Position().xy();
  };
  readers.bugCount = []() -> std::optional<int> {
    const Gimmick::GimmickManager* gimmicks = Gimmick::GimmickManager::I();
    if (gimmicks == nullptr) return std::nullopt;
    return gimmicks->CountBug();
  };
  // The play time up to this moment, not up to the last save.
  readers.clearTime = []() -> std::optional<int> {
    StopwatchPlayTime* stopwatch = StopwatchPlayTime::I();
    // The play time also reads as absent when only the save data manager is missing, although the
    // calls below use the stopwatch alone.
    if (stopwatch == nullptr || SaveDataManager::I() == nullptr) return std::nullopt;
    stopwatch->UpdateTime();
    return stopwatch->GetIntTime();
  };
  readers.playerName = []() -> std::string {
    const SaveDataManager* saveData = SaveDataManager::I();
    // This reader returns no optional, so an empty string has to stand for a missing manager.
    return saveData != nullptr ? saveData->GetName() : std::string();
  };
  return readers;
}

void BuildAnalytics(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("GoogleAnalyticsManager");
  object.AddComponent<Analytics::GoogleAnalyticsClient>();
  object.AddComponent<Analytics::GoogleAnalyticsManager>();
  // Goes through the global instance rather than the component just added: in a later scene the
  // instance is still the first manager, and that is the one that must get the readers.
  if (auto* analytics = Analytics::GoogleAnalyticsManager::I()) analytics->SetGameState(GameStateForAnalytics());
}

}  // namespace App::scripts::System
