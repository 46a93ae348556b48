#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/scene/GameWorld.h"

namespace App::scripts::System {

// The program's world: assets/world/world.tmj with what it names, checked
// against assets/sprites/, read the first time it is needed and kept for
// the whole run (every visit to the game scene builds from it).
class GameWorldSource {
 public:
  explicit GameWorldSource(std::filesystem::path assets) : _Assets(std::move(assets)) {}

  // Null when the world cannot be read; error() says why.
  const GameWorld* Get();
  const std::string& error() const { return _Error; }

  std::filesystem::path MapFile() const { return _Assets / "world" / "world.tmj"; }
  std::filesystem::path SpritesDir() const { return _Assets / "sprites"; }

 private:
  std::filesystem::path _Assets;
  std::shared_ptr<const GameWorld> _World;
  std::string _Error;
  bool _IsRead = false;
};

}  // namespace App::scripts::System
