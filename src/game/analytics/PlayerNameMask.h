#pragma once
#include <string>
#include <string_view>

namespace App::scripts::Analytics {

// The player may have typed their own name into a console command (the
// player commands are ADD or DEL followed by it), and failed commands are
// reported as typed. Every blank-separated word equal to the name, ignoring
// letter case, becomes "{0}", as in the game's own command texts, so the name
// never leaves the machine.
std::string MaskPlayerName(std::string_view label, std::string_view playerName);

}  // namespace App::scripts::Analytics
