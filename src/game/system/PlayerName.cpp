/*
 * Keeps the name and its set mark in function-local statics, created on first use.
 */
#include "game/system/PlayerName.h"

namespace App::scripts::System {
namespace {

std::string& Current() {
  static std::string name(PlayerName::kInitial);
  return name;
}

bool& WasSet() {
  static bool set = false;
  return set;
}

}  // namespace

const std::string& PlayerName::Get() { return Current(); }

void PlayerName::Set(std::string_view name) {
  Current() = name;
  // Marked even when the new name equals the initial one.
  WasSet() = true;
}

bool PlayerName::IsSet() { return WasSet(); }

}  // namespace App::scripts::System
