// Walking that forgives: the one-tile gaps of the world let the player through when an arrow key is
// held from a few pixels off the gap's line, as top-down adventures do; a plain wall still stops them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "AuthoredScene.h"
#include "game/scene/GameScene.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"

namespace tinkerlight::world_content {
namespace {

using Define::Flag;
using engine::Key;
using engine::Vec2;

constexpr float kPixel = 1.0f / 16.0f;
// The player's position when its body is centred on a row of tiles: the body sits at the feet.
constexpr float kRowLine = -App::scripts::System::kPlayerBodyOffset.y;

struct Gap {
  std::string name;
  Vec2 start;  // on the gap's line, a few tiles before it
  Key key;
  Vec2 across;                          // the way "off the line" is measured
  std::function<bool(Vec2)> isThrough;  // the body has left the gap on the far side
};

// Tiles are (column, row); world y runs down from 0 at the map's top edge.
const Gap kGaps[] = {
    // Column 36 through the village's north wall (rows 32 and 33), up to the crossroads.
    {"the north road", {36.5f, -35.5f}, Key::Up, {1.0f, 0.0f}, [](Vec2 at) { return at.y - 0.5f > -32.0f; }},
    // Column 36 through the throne room's wall (rows 6 and 7), up from the hall.
    {"the throne-room opening", {36.5f, -9.5f}, Key::Up, {1.0f, 0.0f}, [](Vec2 at) { return at.y - 0.5f > -6.0f; }},
    // Row 10 through the library's west wall (column 43), right from the hall.
    {"the library door",
     {41.5f, -10.5f + kRowLine},
     Key::Right,
     {0.0f, 1.0f},
     [](Vec2 at) { return at.x - 0.375f > 44.0f; }},
    // Row 10 through the wall across the prison corridor (column 25), left towards the cell.
    {"the prison corridor",
     {27.5f, -10.5f + kRowLine},
     Key::Left,
     {0.0f, 1.0f},
     [](Vec2 at) { return at.x + 0.375f < 25.0f; }},
};

// Off the line by these many pixels, on both sides: flush with the gap's edge (the two pixels a one-tile gap
// leaves the body), and beyond.
constexpr float kOffsets[] = {-7.0f, -4.0f, -2.0f, 2.0f, 4.0f, 7.0f};

class CornerSlideTest : public ::testing::Test {
 protected:
  // A continued game with the stories played and the gaps' doors, holes and rocks out of the way.
  CornerSlideTest()
      : scene_({Flag::IsStart, Flag::Event00, Flag::Event01, Flag::Event02, Flag::Event03, Flag::Road00_ChgRoad,
                Flag::Door03_Open, Flag::Door04_Open, Flag::Door05_Open, Flag::Rock02_DelRock}) {}

  App::scripts::Player::PlayerBehaviour& Player() { return *App::scripts::Player::PlayerManager::I()->Player(); }
  Vec2 PlayerAt() { return Player().Position().xy(); }

  // The player put on `from`, `key` held for up to `frames` frames or until `done` holds.
  Vec2 Walk(Vec2 from, Key key, int frames, const std::function<bool(Vec2)>& done) {
    Player().transform().setPosition(engine::Vec3(from, 0.0f));
    scene_.Frames(1);
    scene_.input().InjectKey(key, true);
    for (int frame = 0; frame < frames && !done(PlayerAt()); ++frame) scene_.Frames(1);
    scene_.input().InjectKey(key, false);
    scene_.Frames(1);
    return PlayerAt();
  }

  AuthoredScene scene_;
};

TEST_F(CornerSlideTest, HoldingAnArrowKeyFromAFewPixelsOffAOneTileGapTakesThePlayerThrough) {
  ASSERT_TRUE(scene_.PlayUntilWalking());
  for (const Gap& gap : kGaps) {
    for (const float offset : kOffsets) {
      const Vec2 from = gap.start + gap.across * (offset * kPixel);
      const Vec2 at = Walk(from, gap.key, 120, gap.isThrough);
      EXPECT_TRUE(gap.isThrough(at)) << fmt::format(
          "{}: from ({}, {}), {} pixels off its line, holding {} ends at ({}, {})", gap.name, from.x, from.y, offset,
          engine::KeyName(gap.key), at.x, at.y);
    }
  }
}

TEST_F(CornerSlideTest, APlainWallStillStopsThePlayerWhereItStands) {
  ASSERT_TRUE(scene_.PlayUntilWalking());
  // Up against the hall's north wall, far from the opening: no slide along it.
  const Vec2 from{33.3f, -9.5f};
  const Vec2 at = Walk(from, Key::Up, 60, [](Vec2) { return false; });
  EXPECT_FLOAT_EQ(at.x, from.x);
  EXPECT_NEAR(at.y + App::scripts::System::kPlayerBodyOffset.y + App::scripts::System::kPlayerBodySize.y / 2.0f, -8.0f,
              0.05f)
      << "the body's top stops at the wall";
}

// Straight into a gap's wall beyond half a tile off its line, the player is not pulled into the gap.
TEST_F(CornerSlideTest, AGapFarToTheSideDoesNotPullThePlayer) {
  ASSERT_TRUE(scene_.PlayUntilWalking());
  const Vec2 from{36.5f - 12.0f * kPixel, -9.5f};
  const Vec2 at = Walk(from, Key::Up, 60, [](Vec2) { return false; });
  EXPECT_FLOAT_EQ(at.x, from.x);
}

}  // namespace
}  // namespace tinkerlight::world_content
