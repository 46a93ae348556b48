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
  explicit GameWorldSource(std::filesystem::path assets)
      : Assets_(std::move(assets)), Atlases_(std::make_shared<Map::AtlasCatalog>(SpritesDir())) {}

  // Null when the world cannot be read; error() says why.
  const GameWorld* Get();
  const std::string& error() const { return Error_; }

  std::filesystem::path MapFile() const { return Assets_ / "world" / "world.tmj"; }
  std::filesystem::path SpritesDir() const { return Assets_ / "sprites"; }
  // The atlas files as read to check the world, for drawing it.
  const std::shared_ptr<Map::AtlasCatalog>& Atlases() const { return Atlases_; }

 private:
  std::filesystem::path Assets_;
  std::shared_ptr<Map::AtlasCatalog> Atlases_;
  std::shared_ptr<const GameWorld> World_;
  std::string Error_;
  bool IsRead_ = false;
};

}  // namespace App::scripts::System
