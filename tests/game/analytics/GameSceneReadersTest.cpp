/*
 * Runs the analytics manager against a real game scene and checks what its readers take from it:
 * player position, bugs left, play time and player name. LoadGame builds a title scene holding the
 * manager, then the game scene over it. Sent then reports one event and returns the log line it
 * caused. Preferences that a test needs are written before LoadGame, so they are in place when the
 * scenes are built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempDir.h"
#include "TestWorld.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/GoogleAnalyticsManager.h"
#include "game/scene/AtlasSource.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWorld.h"

namespace App::scripts::Analytics {
namespace {

using GA = GoogleAnalyticsManager;

// The analytics manager made in a first scene and kept, then the game scene
// built from the small test world, as a run of the game has them.
class GameSceneReadersTest : public ::testing::Test {
 protected:
  GameSceneReadersTest() {
    runtime_.AddParticipant(physics_);
    runtime_.AddParticipant(input_);
  }
  // world_ and physics_ are declared after runtime_, so they are destroyed before it. The scene is
  // therefore emptied and stepped here, while both still exist, and the participants are taken out
  // in the reverse order of their adding.
  ~GameSceneReadersTest() override {
    runtime_.scene().DestroyNonPersistent();
    runtime_.StepFrame();
    runtime_.RemoveParticipant(input_);
    runtime_.RemoveParticipant(physics_);
  }

  // Returns void because the ASSERT macros need that in a helper.
  void LoadGame() {
    std::string error;
    world_ = System::LoadGameWorld(testWorld_.WriteMap(), testWorld_.sprites, &error);
    ASSERT_NE(world_, nullptr) << error;
    runtime_.scenes().Register("Title", [](engine::Scene& scene) {
      scene.Instantiate(
          [](engine::GameObject& object) {
            object.AddComponent<GoogleAnalyticsClient>();
            object.AddComponent<GA>();
          },
          "GoogleAnalytics");
    });
    // The builder runs later, when the scene loads, so it keeps its own copy of the atlases and
    // reaches the world through the fixture.
    runtime_.scenes().Register("Game", [this, atlases = System::AtlasesIn(testWorld_.sprites)](engine::Scene& scene) {
      System::BuildGameScene(scene, *world_, atlases);
    });
    ASSERT_TRUE(runtime_.scenes().LoadSceneNow("Title"));
    runtime_.StepFrame();
    ASSERT_TRUE(runtime_.scenes().LoadSceneNow("Game"));
    runtime_.StepFrame();
  }

  // The value the manager sent for this data type, read from its log line.
  std::string Sent(GA::DataType type, const std::string& label = "START") {
    // Clearing first means that the line found below belongs to this call and not to an earlier
    // report.
    log_.Clear();
    GA::I()->TrackEvent(GA::EventCategory::Ending, GA::EventAction::BAD_END, label, type);
    for (const std::string& line : log_.Lines()) {
      if (line.starts_with("[GoogleAnalytics] Track : ")) return line;
    }
    return "no report";
  }

  testing_support::TempDir dir_;
  scene_test::TestWorld testWorld_{dir_.path()};
  std::unique_ptr<engine::PreferencesStore> store_ = engine::PreferencesStore::InMemory();
  engine::ServiceScope<engine::PreferencesStore> storeScope_{*store_};
  engine::Input input_;
  engine::ServiceScope<engine::Input> inputScope_{input_};
  engine::LogCapture log_;
  engine::CoreRuntime runtime_;
  engine::PhysicsWorld physics_;
  std::shared_ptr<const System::GameWorld> world_;
};

TEST_F(GameSceneReadersTest, TheClearTimeIsTheStopwatchsPlayTime) {
  store_->SetInt("REPAIR_PlayTime", ((25 * 60 + 0) * 60 + 9) * 1000);  // 25 h 0 min 9 s
  LoadGame();
  // The value reads as hours, minutes and seconds: 25 * 10000 + 0 * 100 + 9 = 250009. Hours do not
  // wrap at 24.
  EXPECT_EQ(Sent(GA::DataType::ClearTime), "[GoogleAnalytics] Track : Ending / START | BAD_END \\ 250009 ");
}

TEST_F(GameSceneReadersTest, PositionAndBugsComeFromThePlayerAndTheWorld) {
  LoadGame();
  // The player starts at (2.5, -19.5): halves go to the even neighbour, 502 and 480; Rock00 and Bugy are bugged.
  EXPECT_EQ(Sent(GA::DataType::PositionAndLeftBug), "[GoogleAnalytics] Track : Ending / START | BAD_END \\ 2502480 ");
  EXPECT_EQ(Sent(GA::DataType::LeftBug), "[GoogleAnalytics] Track : Ending / START | BAD_END \\ 2 ");
}

TEST_F(GameSceneReadersTest, TheStoredPlayerNameIsMasked) {
  store_->SetString("REPAIR_NAME", "LILY");
  LoadGame();
  EXPECT_EQ(Sent(GA::DataType::None, "ZECT_LILY"), "[GoogleAnalytics] Track : Ending / ZECT_{0} | BAD_END \\ 0 ");
}

TEST_F(GameSceneReadersTest, BackInAFirstSceneEveryReaderFindsNothing) {
  LoadGame();
  runtime_.scenes().Register("Empty", [](engine::Scene&) {});
  ASSERT_TRUE(runtime_.scenes().LoadSceneNow("Empty"));
  runtime_.StepFrame();
  EXPECT_EQ(Sent(GA::DataType::PositionAndLeftBug), "[GoogleAnalytics] Track : Ending / START | BAD_END \\ 90900900 ");
  EXPECT_EQ(Sent(GA::DataType::ClearTime), "[GoogleAnalytics] Track : Ending / START | BAD_END \\ 0 ");
}

}  // namespace
}  // namespace App::scripts::Analytics
