/*
 * Checks the life of glitch tiles without drawing them: where they land, how long they stay and
 * which colour they show. Tiles come from the prefab with a null sheet and act as the tests step
 * the runtime, jumping on the first frame after they are made. Placement and lifetime are random,
 * so the tests for them seed the generator and look at many tiles at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "FrameSteps.h"
#include "engine/core/GameObject.h"
#include "game/effects/EffectPrefabs.h"
#include "game/effects/EffectSpriteBatch.h"
#include "game/effects/MozaicBehavior.h"

namespace {

using effects_test::FramesToReach;
using effects_test::kFrame;
using effects_test::StepFrames;

class MozaicBehaviorTest : public ::testing::Test {
 protected:
  engine::GameObject& AddTile(float depth = 0.0f) {
    engine::GameObject& tile = runtime_.scene().Instantiate(App::scripts::Effect::MozaicTilePrefab(nullptr), "Glitch");
    // Starts between whole units, so a tile that never jumped would fail the whole-number checks.
    tile.transform().setPosition({0.5f, 0.5f, depth});
    return tile;
  }
  std::size_t LiveTiles() { return runtime_.scene().FindObjectsOfType<MozaicBehavior>(true).size(); }
  static engine::Color ColorOf(const engine::GameObject& tile) {
    return tile.GetComponent<App::scripts::Effect::EffectSpriteBatch>()->color();
  }

  engine::CoreRuntime runtime_;
};

TEST_F(MozaicBehaviorTest, OnItsFirstFrameATileTurnsAndJumpsToARandomWholeUnitSpot) {
  runtime_.random().Seed(7);
  std::vector<engine::GameObject*> tiles;
  tiles.reserve(300);
  // With this seed, 300 tiles are enough for each of the 8 turns, 11 columns and 5 rows to turn
  // up.
  for (int i = 0; i < 300; ++i) tiles.push_back(&AddTile(2.5f));
  runtime_.StepFrame(kFrame);
  std::set<int> turns;
  std::set<int> xs;
  std::set<int> ys;
  for (const engine::GameObject* tile : tiles) {
    const engine::Vec3 at = tile->transform().position();
    const float rotation = tile->transform().localRotation();
    EXPECT_EQ(std::fmod(rotation, 90.0f), 0.0f);
    EXPECT_EQ(at.x, std::round(at.x));
    EXPECT_EQ(at.y, std::round(at.y));
    EXPECT_EQ(at.z, 2.5f) << "the depth is kept";
    // The rotation is not wrapped at 360: seven quarter turns stay 630, and 630 / 90 = 7.
    turns.insert(static_cast<int>(rotation) / 90);
    xs.insert(static_cast<int>(at.x));
    ys.insert(static_cast<int>(at.y));
  }
  EXPECT_EQ(turns, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(xs, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ys, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST_F(MozaicBehaviorTest, EachTileRemovesItselfBetweenOneAndTwoAndAHalfSeconds) {
  runtime_.random().Seed(11);
  for (int i = 0; i < 100; ++i) AddTile();
  runtime_.StepFrame(kFrame);  // the tiles' first frame
  StepFrames(runtime_, FramesToReach(1.0f) - 1);
  EXPECT_EQ(LiveTiles(), 100u) << "none leaves before one second";
  // Brings the tiles to about 1.75 s, the middle of the range, where some have gone and some
  // remain.
  StepFrames(runtime_, FramesToReach(0.75f));
  EXPECT_GT(LiveTiles(), 0u);
  EXPECT_LT(LiveTiles(), 100u) << "the times are spread";
  StepFrames(runtime_, FramesToReach(0.75f) + 1);
  EXPECT_EQ(LiveTiles(), 0u) << "all gone after two and a half seconds";
}

TEST_F(MozaicBehaviorTest, ATileIsWhiteOnOddFramesAndBlackOnEvenOnesSwitchingEveryFifteen) {
  runtime_.StepFrame(kFrame);  // frame 1
  engine::GameObject& tile = AddTile();
  runtime_.StepFrame(kFrame);  // frame 2: the tile's first
  EXPECT_EQ(ColorOf(tile), engine::Color::Black());
  // The colour is set again only on multiples of 15, whatever the parity between.
  for (int frame = 3; frame <= 45; ++frame) {
    runtime_.StepFrame(kFrame);
    // The colour follows the runtime's frame count, not the tile's age: 15 is odd and turns it
    // white, 30 is even and turns it black, 45 turns it white again.
    const bool white = (frame >= 15 && frame < 30) || frame >= 45;
    EXPECT_EQ(ColorOf(tile), white ? engine::Color::White() : engine::Color::Black()) << "frame " << frame;
  }
}

TEST_F(MozaicBehaviorTest, OpenAndCloseShowAndHideTheTile) {
  engine::GameObject& tile = AddTile();
  auto* mozaic = tile.GetComponent<MozaicBehavior>();
  mozaic->Close();
  EXPECT_FALSE(tile.activeSelf());
  mozaic->Open();
  EXPECT_TRUE(tile.activeSelf());
}

}  // namespace
