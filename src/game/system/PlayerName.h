#pragma once
#include <string>
#include <string_view>

namespace App::scripts::System {

// The player's name for the whole app run: "TAFO" until the title flow sets
// it from the save data or the name entry. Messages show it for "{0}".
class PlayerName {
 public:
  static const std::string& Get() { return Name_; }
  static void Set(std::string_view name) { Name_ = std::string(name); }

 private:
  static inline std::string Name_ = "TAFO";
};

}  // namespace App::scripts::System
