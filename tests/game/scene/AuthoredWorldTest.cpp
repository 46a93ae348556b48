/*
 * Loads the packed map and atlases from the build's asset folder and builds the game scene from
 * them, as a check that the real content fits the code. It compares the running scene with the
 * loaded data instead of fixed numbers, so editing the map does not break it.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreRuntime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/scene/AtlasSource.h"
#include "game/scene/GameScene.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace {

// The world as the build packs it (content/world and the atlases of content/sprites).
const std::filesystem::path kAssets = TINKERLIGHT_BUILD_ASSETS_DIR;

TEST(AuthoredWorldTest, TheGamesOwnMapLoadsAndBuildsItsScene) {
  std::string error;
  const auto world = App::scripts::System::LoadGameWorld(kAssets / "world" / "world.tmj", kAssets / "sprites", &error);
  ASSERT_NE(world, nullptr) << error;

  // The store and the input are declared before the runtime and so are destroyed after it, staying
  // available to scene objects throughout.
  auto store = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope(*store);
  engine::Input input;
  engine::ServiceScope<engine::Input> inputScope(input);
  engine::CoreRuntime runtime;
  engine::PhysicsWorld physics;
  runtime.AddParticipant(physics);
  const auto atlases = App::scripts::System::AtlasesIn(kAssets / "sprites");
  runtime.scenes().Register(
      "Game", [&](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, *world, atlases); });
  ASSERT_TRUE(runtime.scenes().LoadSceneNow("Game"));
  runtime.StepFrame();

  EXPECT_EQ(App::scripts::Gimmick::GimmickManager::I()->GimmickList().size(), world->map.gimmicks.size());
  EXPECT_GT(App::scripts::Gimmick::GimmickManager::I()->CountBug(), 0);
  const engine::Vec2 start = App::scripts::Player::PlayerManager::I()->Player()->Position().xy();
  EXPECT_TRUE(world->map.cameraLimits.Contains(start));

  // The scene's objects are cleared and one more frame is run while physics is still a
  // participant.
  runtime.scene().DestroyNonPersistent();
  runtime.StepFrame();
  runtime.RemoveParticipant(physics);
}

}  // namespace
