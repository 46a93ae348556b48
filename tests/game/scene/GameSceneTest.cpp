/*
 * Loads the whole game scene from a small test world and checks it from the outside: walking and
 * collisions, the camera, gimmick states, the reflection, event zones and draw order.
 * GameSceneTest loads the scene and runs a frame before each test. SavedGameTest leaves the
 * loading to the test, which can first fill the saved game or register a scene of its own. Tests
 * move the player directly or hold keys, then let frames run before they look at the result.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "game/event/EventTrigger.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameWorldSource.h"
#include "game/system/FlagManager.h"
#include "game/system/flow/WorldRefresh.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"

namespace {

using App::scripts::Gimmick::GimmickManager;
using App::scripts::System::FlagManager;
using Define::Flag;
using scene_test::SceneTest;

class GameSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    LoadScene();
    // The saved flags are restored and the camera takes its place within this first frame.
    Frames(1);
  }

  // Sets the position outright, so nothing between the old and the new place can stop the player.
  void PutPlayer(engine::Vec2 at) { Player().transform().setPosition(engine::Vec3(at, 0.0f)); }
  engine::Vec2 PlayerAt() { return Player().Position().xy(); }
  engine::Vec3 CameraAt() { return engine::Camera::main()->transform().position(); }
  void Hold(engine::Key key, int frames) {
    input.InjectKey(key, true);
    Frames(frames);
    input.InjectKey(key, false);
    // One more frame with the key up lets the release take effect before the test goes on.
    Frames(1);
  }
  void TurnOn(Flag flag) {
    FlagManager::I()->SetFlag(flag, true);
    // Follows the flag change, so that the gimmicks choose their states from the new value.
    App::scripts::System::ReselectWorld();
  }
};

TEST_F(GameSceneTest, WallsAndGimmicksBlockThePlayerButSightWallsDoNot) {
  // The player has to be able to walk before held keys can move it.
  PlayUntilWalking();
  PutPlayer({17.0f, -12.0f});
  Hold(engine::Key::Right, 120);
  EXPECT_GT(PlayerAt().x, 19.0f);
  // The wall begins at x 20, and the body's centre stops half a body width before it; 0.02 is
  // allowed for contact. Getting past x 19 shows that nothing on the way from x 17 held the player
  // up.
  EXPECT_LT(PlayerAt().x, 20.0f - App::scripts::System::kPlayerBodySize.x / 2.0f + 0.02f);

  // Up through the hedge (it only hides things) until the sign's collider stops the walk.
  PutPlayer({6.5f, -16.0f});
  // The sign's collider begins at y -14, two units above the starting point.
  Hold(engine::Key::Up, 60);
  EXPECT_GT(PlayerAt().y, -14.6f);
  // The body's top edge stops at the sign's.
  const float top = App::scripts::System::kPlayerBodyOffset.y + App::scripts::System::kPlayerBodySize.y / 2.0f;
  EXPECT_LT(PlayerAt().y, -14.0f - top + 0.02f);
}

TEST_F(GameSceneTest, TheCameraFollowsThePlayerInsideTheMapLimits) {
  // Limits x 0..30, y -24..0; the view is 20 x 11.25 units.
  EXPECT_EQ(CameraAt(), (engine::Vec3{10.0f, -18.375f, -10.0f}));
  // Far enough from every limit that the camera centres on the player.
  PutPlayer({15.0f, -12.0f});
  Frames(1);
  EXPECT_EQ(CameraAt(), (engine::Vec3{15.0f, -12.0f, -10.0f}));
  // Near the upper right corner both axes are held back: x at 30 - 10 = 20, y at 0 - 5.625.
  PutPlayer({28.0f, -1.0f});
  Frames(1);
  EXPECT_EQ(CameraAt(), (engine::Vec3{20.0f, -5.625f, -10.0f}));
}

TEST_F(GameSceneTest, FlagsSelectGimmickStatesAndTheRemainingBugFlags) {
  auto& rock = Gimmick("Rock00");
  auto* rockCollider = Find("Rock00")->GetComponent<engine::Collider2D>();
  EXPECT_EQ(rock.CurrentIndex(), 0);
  EXPECT_TRUE(rockCollider->isSimulated());
  EXPECT_EQ(GimmickManager::I()->CountBug(), 2);

  // The repair moves the rock to state 1, which no longer blocks, and takes the bug count from 2
  // to 1.
  TurnOn(Flag::Rock00_DelRock);
  EXPECT_EQ(rock.CurrentIndex(), 1);
  EXPECT_FALSE(rockCollider->isSimulated());
  EXPECT_EQ(GimmickManager::I()->CountBug(), 1);
  EXPECT_TRUE(FlagManager::I()->IsFlag(Flag::LeftBugOne));

  // With the last bug gone the count flags change over: LeftBugOne goes off again as LeftBugZero
  // comes on.
  TurnOn(Flag::Npc01__Bugy_DelBugy);
  EXPECT_FALSE(FlagManager::I()->IsFlag(Flag::LeftBugOne));
  EXPECT_TRUE(FlagManager::I()->IsFlag(Flag::LeftBugZero));
  // Write-through: the save game already holds the change.
  EXPECT_EQ(store->GetInt("REPAIR_Rock00_DelRock"), 1);
}

class SavedGameTest : public SceneTest {};

TEST_F(SavedGameTest, TheSavedFlagsAreRestoredOnTheFirstFrame) {
  // Has to be in the store before the scene loads and its first frame reads the flags. The key is
  // the one a flag change writes.
  store->SetInt("REPAIR_Rock00_DelRock", 1);
  LoadScene();
  Frames(1);
  EXPECT_TRUE(FlagManager::I()->IsFlag(Flag::Rock00_DelRock));
  EXPECT_EQ(Gimmick("Rock00").CurrentIndex(), 1);
  EXPECT_EQ(Gimmick("Bugy").CurrentIndex(), 0);
  EXPECT_TRUE(FlagManager::I()->IsFlag(Flag::LeftBugOne));
}

TEST_F(GameSceneTest, TheReflectionMirrorsThePlayerInsideTheGlass) {
  PlayUntilWalking();
  PutPlayer({2.0f, -7.0f});
  Frames(1);
  engine::GameObject* reflection = Find("Reflection");
  ASSERT_NE(reflection, nullptr);
  // The mirror line is y -4, the lower edge of the glass: the player stands 3 units below it, the
  // reflection 3 above. x stays the same.
  EXPECT_EQ(reflection->transform().position(), (engine::Vec3{2.0f, -1.0f, 0.0f}));
  const auto* display = reflection->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(display->maskInteraction(), engine::MaskInteraction::VisibleInsideMask);
  const auto* body = Find("Body")->GetComponent<engine::SpriteRenderer>();
  // One step behind the body in the draw order.
  EXPECT_EQ(display->sortingOrder(), body->sortingOrder() - 1);
  const auto* glass = Find("Glass")->GetComponent<engine::SpriteMask>();
  EXPECT_EQ(glass->worldRect(), (engine::Rect{1.0f, -4.0f, 2.0f, 2.0f}));

  // Walking towards the glass the reflection comes towards the player; sideways it goes the same way.
  const auto shown = [display] { return display->sprite().info()->name.substr(0, 4); };
  Hold(engine::Key::Up, 3);
  EXPECT_EQ(shown(), "pl_d");
  Hold(engine::Key::Left, 3);
  EXPECT_EQ(shown(), "pl_l");
  Hold(engine::Key::Down, 3);
  EXPECT_EQ(shown(), "pl_u");
}

TEST_F(GameSceneTest, AGimmickThatIsErasedWearsAMaskThatGrowsDuringTheErase) {
  // The rock carries no mask, so the search of its children comes back empty.
  EXPECT_EQ(Find("Rock00")->GetComponentInChildren<engine::SpriteMask>(), nullptr);
  engine::GameObject* bugy = Find("Bugy");
  auto* mask = bugy->GetComponentInChildren<engine::SpriteMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(bugy->GetComponent<engine::SpriteRenderer>()->maskInteraction(),
            engine::MaskInteraction::VisibleOutsideMask);
  // With no height the mask covers nothing, and the sprite, which shows outside the mask, is still
  // whole.
  EXPECT_FLOAT_EQ(mask->worldRect().h, 0.0f);

  bool erased = false;
  // The callback marks the end of the erase; 200 frames have to be enough for it.
  Gimmick("Bugy").DelBugy([&erased] { erased = true; });
  Frames(200);
  ASSERT_TRUE(erased);
  // Grown past the whole 1-unit sprite, hanging from its top edge.
  const engine::Rect rect = mask->worldRect();
  EXPECT_FLOAT_EQ(rect.h, 2.0f);
  // The top edge stays half a unit above the centre, so a height of 2 reaches 1.5 below it, well
  // past the sprite's lower edge at 0.5 below.
  EXPECT_NEAR(rect.y + rect.h, bugy->transform().position().y + 0.5f, 1e-4);
}

TEST_F(GameSceneTest, EventZonesNoticeThePlayerAndKeepTheirTrigger) {
  const App::scripts::Event::EventTrigger* entered = nullptr;
  // Replaces the player's handler with one that notes the zone whose collider was entered;
  // `entered` stays null until then.
  Player().Setup([&entered](engine::Collider2D& other) {
    entered = other.gameObject().GetComponent<App::scripts::Event::EventTrigger>();
  });
  PutPlayer({3.0f, -9.0f});
  Frames(2);
  ASSERT_NE(entered, nullptr);
  EXPECT_EQ(entered->EventFlag, Flag::Event00);
  EXPECT_EQ(entered->EventType, App::scripts::Map::StoryEvent::Event00);
  EXPECT_EQ(entered->gameObject().layer(), "Trigger");

  // The layer table is what lets the player pass through sight walls (RayWall) while Wall and
  // Gimmick stop it.
  const engine::PhysicsLayers& layers = physics.layers();
  EXPECT_FALSE(layers.Collides("Trigger", "Gimmick"));
  EXPECT_FALSE(layers.Collides("RayWall", "Player"));
  EXPECT_TRUE(layers.Collides("Player", "Wall"));
  EXPECT_TRUE(layers.Collides("Player", "Gimmick"));
}

TEST_F(GameSceneTest, TilesDrawInTheirLayersAndObjectsSortByHeight) {
  const auto* over = Find("over (tiles)")->GetComponent<engine::TileLayer>();
  EXPECT_EQ(over->sortingLayer(), "over");
  // Rows count from the bottom: in this map of 24 rows, row 23 is the top one, just below y 0.
  // Cell (0, 0) at the bottom is empty in this layer.
  EXPECT_EQ(over->atlas()->frame(over->tile(0, 23)).name, "roof");
  EXPECT_EQ(over->tile(0, 0), engine::kNoFrame);
  // The layers' lower-left corner is the map's.
  EXPECT_EQ(over->transform().position(), (engine::Vec3{0.0f, -24.0f, 0.0f}));
  const auto* ground = Find("ground (tiles)")->GetComponent<engine::TileLayer>();
  // The last of the 40 columns, in the bottom row.
  EXPECT_EQ(ground->atlas()->frame(ground->tile(39, 0)).name, "grass");

  const auto* rock = Find("Rock00")->GetComponent<engine::SpriteRenderer>();
  const auto* sign = Find("Sign00")->GetComponent<engine::SpriteRenderer>();
  const auto* lamp = Find("Lamp")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(rock->sortingLayer(), "Objects");
  EXPECT_EQ(lamp->sortingLayer(), "Objects");
  EXPECT_EQ(lamp->sprite().info()->name, "lamp");
  EXPECT_GT(rock->sortingOrder(), sign->sortingOrder());  // lower on screen, in front
  EXPECT_GT(sign->sortingOrder(), lamp->sortingOrder());
  EXPECT_EQ(rock->sprite().info()->name, "rock");
  // The sign stands on its bottom unit; its collider covers the whole rectangle.
  EXPECT_EQ(Find("Sign00")->GetComponent<engine::BoxCollider2D>()->offset(), (engine::Vec2{0.0f, 0.5f}));
}

TEST_F(SavedGameTest, AWorldThatCannotBeReadLeavesTheSceneEmptyAndSaysWhy) {
  // A folder that was never made, so reading world.tmj fails.
  App::scripts::System::GameWorldSource source(dir.path() / "nowhere");
  runtime.scenes().Register("Broken",
                            [&source](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, source); });
  // The load itself succeeds although the world cannot be built; the failure shows in the missing
  // player and in the log.
  ASSERT_TRUE(runtime.scenes().LoadSceneNow("Broken"));
  EXPECT_EQ(Find("Player"), nullptr);
  EXPECT_TRUE(log.Contains("[Game] cannot build the world:"));
  EXPECT_TRUE(log.Contains("world.tmj: cannot be read"));
}

}  // namespace

// The scene is drawn from the atlas files as they were when the world was
// checked against them, each read once: an atlas rewritten in between (here
// left without frames) changes nothing on screen.
TEST_F(SavedGameTest, TheSceneDrawsTheAtlasesTheWorldWasCheckedAgainst) {
  // The map must be on disk before the source reads it.
  world.WriteMap();
  App::scripts::System::GameWorldSource source(dir.path());
  // Get() reads and checks the world now, which fixes the atlases before the file below is
  // rewritten.
  ASSERT_NE(source.Get(), nullptr) << source.error();
  // Still a valid atlas file, but a scene that read it again would find neither lamp nor rock.
  world.WriteText("sprites/objects.json", R"({"image": "objects.png", "pixelsPerUnit": 16, "frames": {}})");
  runtime.scenes().Register("Checked",
                            [&source](engine::Scene& scene) { App::scripts::System::BuildGameScene(scene, source); });
  ASSERT_TRUE(runtime.scenes().LoadSceneNow("Checked"));
  // Gives a readable name when a sprite has no frame, so the comparison fails with a message
  // instead of following a null pointer.
  const auto frameOf = [this](const std::string& object) {
    const engine::AtlasFrame* frame = Find(object)->GetComponent<engine::SpriteRenderer>()->sprite().info();
    return frame != nullptr ? frame->name : std::string("(none)");
  };
  EXPECT_EQ(frameOf("Lamp"), "lamp");
  EXPECT_EQ(frameOf("Rock00"), "rock");
  EXPECT_FALSE(log.Contains("has no frame"));
}
