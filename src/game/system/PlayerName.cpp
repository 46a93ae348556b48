#include "game/system/PlayerName.h"

namespace App::scripts::System {
namespace {

std::string& Current() {
  static std::string name(PlayerName::kInitial);
  return name;
}

}  // namespace

const std::string& PlayerName::Get() { return Current(); }

void PlayerName::Set(std::string_view name) { Current() = name; }

}  // namespace App::scripts::System
