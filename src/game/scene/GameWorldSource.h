#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "game/scene/GameWorld.h"

namespace App::scripts::System {

// The program's world: assets/world/world.tmj with what it names, checked
// against assets/sprites/, read the first time it is needed (or ahead, on a
// thread of its own) and kept for the whole run (every visit to the game scene
// builds from it).
class GameWorldSource {
 public:
  explicit GameWorldSource(std::filesystem::path assets)
      : Assets_(std::move(assets)), Atlases_(std::make_shared<Map::AtlasCatalog>(SpritesDir())) {}

  ~GameWorldSource();
  GameWorldSource(const GameWorldSource&) = delete;
  GameWorldSource& operator=(const GameWorldSource&) = delete;

  // Starts reading the world on a thread of its own, so that it is ready when
  // the first scene needs it; Get then waits for it. Nothing else may use the
  // atlas catalog until Get has returned.
  void StartReading();
  // Null when the world cannot be read; error() says why.
  const GameWorld* Get();
  // Whether Get returns without waiting: the world has been read.
  bool IsReady() const;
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
  std::future<std::shared_ptr<const GameWorld>> Reading_;
};

}  // namespace App::scripts::System
