#pragma once
#include <nlohmann/json.hpp>

namespace App::scripts::System {

// What the game adds to the run report: "player_position" {x, y},
// "flags_on" (member names) and "bug_count", each when the running scene
// has what it comes from.
void WriteGameReport(nlohmann::ordered_json& report);

}  // namespace App::scripts::System
