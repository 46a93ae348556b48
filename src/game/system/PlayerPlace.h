#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace App::scripts::System {

// Where the player stood and which way they faced when the game was last
// left, so that a continued game goes on there. Kept under a key of our own
// beside the design's "REPAIR_" keys, as one JSON object, e.g.
// {"x":12.5,"y":-30.25,"facing":"up"}.
struct PlayerPlace {
  enum class Facing { Down = 0, Left = 1, Up = 2, Right = 3 };  // the player's list order

  engine::Vec2 position;
  Facing facing = Facing::Down;

  static constexpr std::string_view kKey = "TINKERLIGHT_PlayerPlace";

  std::string ToText() const;
  // The place a stored text names, or nothing with `why` saying what is wrong with it.
  static std::optional<PlayerPlace> FromText(std::string_view text, std::string& why);
};

}  // namespace App::scripts::System
