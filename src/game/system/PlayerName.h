#pragma once
#include <string>
#include <string_view>

namespace App::scripts::System {

// The player's name for the whole app run, read wherever a text shows or
// compares it (messages, the player commands, the endings). It starts as
// "TAFO" until the title flow sets it from the save data or the name entry;
// scene loads leave it alone.
class PlayerName {
 public:
  static constexpr std::string_view kInitial = "TAFO";

  static const std::string& Get();
  static void Set(std::string_view name);
  // Whether anything set it in this app run.
  static bool IsSet();
};

}  // namespace App::scripts::System
