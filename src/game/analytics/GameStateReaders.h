#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace App::scripts::Analytics {

// How the analytics values reach into the running game. Each reader answers
// nothing when its manager is not in the loaded scene; an unset reader counts
// as such a manager.
struct GameStateReaders {
  std::function<std::optional<engine::Vec2>()> playerPosition;  // the player's world position
  std::function<std::optional<int>()> bugCount;                 // world objects still bugged
  std::function<std::optional<int>()> clearTime;                // play time as hours, mm, ss digits
  std::function<std::string()> playerName;                      // kept out of text labels
};

}  // namespace App::scripts::Analytics
