/*
 * Runs the game scene one frame at a time for the tests that derive from this fixture. LoadScene
 * writes the test map, reads it into gameWorld and loads the scene built from it; Frames, TapKey
 * and PlayUntilWalking then let time pass. LoadScene has to come first, since the lookups and
 * PlayUntilWalking search the loaded scene.
 */
#include "SceneFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/scene/AtlasSource.h"
#include "game/scene/GameScene.h"
#include "game/system/flow/GameModeManager.h"
#include "game/world/GimmickController.h"
#include "game/world/PlayerManager.h"

namespace scene_test {

SceneTest::SceneTest() {
  runtime.AddParticipant(physics);
  runtime.AddParticipant(input);
}

SceneTest::~SceneTest() {
  // The scene's objects go, and one more frame runs, while physics and input still take part; the
  // two leave only then, in reverse order of joining.
  runtime.scene().DestroyNonPersistent();
  runtime.StepFrame();
  runtime.RemoveParticipant(input);
  runtime.RemoveParticipant(physics);
}

void SceneTest::LoadScene() {
  std::string error;
  gameWorld = App::scripts::System::LoadGameWorld(world.WriteMap(), world.sprites, &error);
  ASSERT_NE(gameWorld, nullptr) << error;
  auto atlases = App::scripts::System::AtlasesIn(world.sprites);
  // The builder reads gameWorld through this when the scene is loaded, but holds its own copy of
  // atlases, a local that ends with LoadScene.
  runtime.scenes().Register("Game", [this, atlases](engine::Scene& scene) {
    App::scripts::System::BuildGameScene(scene, *gameWorld, atlases);
  });
  ASSERT_TRUE(runtime.scenes().LoadSceneNow("Game"));
}

void SceneTest::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime.StepFrame();
}

void SceneTest::TapKey(engine::Key key) {
  // Press and release get a frame each, so a tap costs two frames and the next tap counts as a new
  // press.
  input.InjectKey(key, true);
  Frames(1);
  input.InjectKey(key, false);
  Frames(1);
}

void SceneTest::PlayUntilWalking() {
  using Mode = App::scripts::System::GameModeManager::State;
  const auto* flow = engine::FindObjectOfType<App::scripts::System::GameModeManager>();
  ASSERT_NE(flow, nullptr);
  // The limit keeps a stuck opening from looping forever. A try in the tutorial takes three frames
  // (two for the tap, one more), any other try one, so at most 180 pass.
  for (int tries = 0; tries < 60 && flow->CurrentState() != Mode::Walk; ++tries) {
    if (flow->CurrentState() == Mode::Tutorial) TapKey(engine::Key::Return);
    Frames(1);
  }
  ASSERT_EQ(flow->CurrentState(), Mode::Walk);
}

engine::GameObject* SceneTest::Find(const std::string& name) { return runtime.scene().FindObject(name); }

App::scripts::Gimmick::GimmickController& SceneTest::Gimmick(const std::string& name) {
  engine::GameObject* object = Find(name);
  if (object == nullptr) throw std::out_of_range("no gimmick " + name);
  return *object->GetComponent<App::scripts::Gimmick::GimmickController>();
}

App::scripts::Player::PlayerBehaviour& SceneTest::Player() const {
  return *App::scripts::Player::PlayerManager::I()->Player();
}

}  // namespace scene_test
