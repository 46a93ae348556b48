#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempDir.h"
#include "TestWorld.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/scene/GameWorld.h"

namespace App::scripts::Gimmick {
class GimmickController;
}
namespace App::scripts::Player {
class PlayerBehaviour;
}

namespace scene_test {

// The game scene built from the standard test world, with physics, input
// and an in-memory save game, stepped 1/60 s a frame.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  // Reads the world (it must be good) and loads the game scene from it.
  void LoadScene();
  void Frames(int count);
  // Runs the new game's opening (the fade in, the walking tutorial turned
  // page by page with Return) until the player walks.
  void PlayUntilWalking();
  void TapKey(engine::Key key);

  engine::GameObject* Find(const std::string& name);
  App::scripts::Gimmick::GimmickController& Gimmick(const std::string& name);
  App::scripts::Player::PlayerBehaviour& Player() const;

  testing_support::TempDir dir;
  TestWorld world{dir.path()};
  std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope{*store};
  engine::Input input;
  engine::ServiceScope<engine::Input> inputScope{input};
  engine::LogCapture log;
  engine::CoreRuntime runtime;
  engine::PhysicsWorld physics;
  std::shared_ptr<const App::scripts::System::GameWorld> gameWorld;
};

}  // namespace scene_test
