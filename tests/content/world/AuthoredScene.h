#pragma once
// The game scene built from the world as the build packs it (content/world and the atlases of
// content/sprites), with physics and an in-memory save game, stepped 1/60 s a frame.
#include <memory>
#include <string>

#include "engine/core/CoreRuntime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/scene/GameWorld.h"
#include "game/system/Flag.h"

namespace App::scripts::Gimmick {
class GimmickController;
}

namespace tinkerlight::world_content {

// The authored world, read once per test program; a world that does not load fails the test.
std::shared_ptr<const App::scripts::System::GameWorld> AuthoredWorld();

class AuthoredScene {
 public:
  AuthoredScene();
  ~AuthoredScene();
  AuthoredScene(const AuthoredScene&) = delete;
  AuthoredScene& operator=(const AuthoredScene&) = delete;

  // Sets the flag in the flag table and lets the world follow with the game's own update.
  void SetFlag(Define::Flag flag, bool on);
  bool IsOn(Define::Flag flag) const;
  void Frames(int count);

  App::scripts::Gimmick::GimmickController& Gimmick(const std::string& name);
  const App::scripts::System::GameWorld& world() const { return *World_; }
  engine::Scene& scene();

 private:
  std::shared_ptr<const App::scripts::System::GameWorld> World_;
  std::unique_ptr<engine::PreferencesStore> Store_ = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> StoreScope_{*Store_};
  engine::Input Input_;
  engine::ServiceScope<engine::Input> InputScope_{Input_};
  engine::CoreRuntime Runtime_;
  engine::PhysicsWorld Physics_;
};

}  // namespace tinkerlight::world_content
