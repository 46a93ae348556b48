/*
 * Turns the player's stored position and facing into one JSON object and back. Reading is strict:
 * the text must parse to an object, both coordinates must pass the checks in Coordinate, and the
 * facing must be one of four known words. The first check that fails fills `why` and ends the read
 * without a place, so a caller gets a whole place or none. SaveDataManager stores the text,
 * compares it to spot changes, and logs `why` when a read fails.
 */
#include "game/system/PlayerPlace.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace App::scripts::System {
namespace {

// Indexed by the value of Facing, for writing as well as reading, so the order must match the
// enum: Down 0, Left 1, Up 2, Right 3. Changing a word makes places already stored with the old
// one unreadable.
constexpr std::array<std::string_view, 4> kFacingNames{"down", "left", "up", "right"};

// Reads one coordinate, or nothing when the key is missing, the value is not a number, or it lies
// outside -1000000 to 1000000. Whole numbers such as 12 are accepted as well as 12.5.
std::optional<float> Coordinate(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number()) return std::nullopt;
  const auto value = found->get<double>();
  // The range is tested on the double, before the narrowing to float, so a huge value is turned
  // down here and does not reach the cast.
  if (!std::isfinite(value) || std::abs(value) > 1e6) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

// The keys must be the ones FromText looks up. The library writes a NaN or infinite coordinate as
// null, which Coordinate then rejects on reading. A facing outside the four values makes at()
// throw std::out_of_range.
std::string PlayerPlace::ToText() const {
  const nlohmann::json object{
      {"x", position.x}, {"y", position.y}, {"facing", std::string(kFacingNames.at(static_cast<std::size_t>(facing)))}};
  return object.dump();
}

std::optional<PlayerPlace> PlayerPlace::FromText(std::string_view text, std::string& why) {
  // With exceptions switched off, malformed text gives a discarded value instead of a throw. That
  // value is not an object, so the next check covers broken JSON as well as valid JSON of another
  // kind, such as an array or a bare number.
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_object()) {
    why = "it is not a JSON object";
    return std::nullopt;
  }
  const std::optional<float> x = Coordinate(object, "x");
  const std::optional<float> y = Coordinate(object, "y");
  if (!x || !y) {
    why = "\"x\" and \"y\" must be numbers of world units";
    return std::nullopt;
  }
  const auto facing = object.find("facing");
  if (facing != object.end() && facing->is_string()) {
    for (std::size_t i = 0; i < kFacingNames.size(); ++i) {
      // The match is exact, including case, and the position in the list is the enum value: "up"
      // is found at index 2, which is Facing::Up. A missing, non-string or unknown facing falls
      // through to the error below instead of defaulting to Down.
      if (facing->get<std::string>() == kFacingNames.at(i)) return PlayerPlace{{*x, *y}, static_cast<Facing>(i)};
    }
  }
  why = "\"facing\" must be down, left, up or right";
  return std::nullopt;
}

}  // namespace App::scripts::System
