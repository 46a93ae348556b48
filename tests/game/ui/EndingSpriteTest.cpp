// The closing scenes' illustrations: hidden until a scene picks one, each
// frame of a loop shown for its interval in whole steps, and a loop left and
// picked again going on where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/UiImage.h"
#include "game/ending/EndingSprite.h"
#include "game/ui/ending/EndingWindows.h"

namespace {

// Each test gets its own scene with the sprite built and one step already run, and no loop has
// been picked at that point. Loops therefore start from their first frame in every test.
class EndingSpriteTest : public ::testing::Test {
 protected:
  EndingSpriteTest() {
    sprite = &App::scripts::UI::BuildEndingSprite(screen.scene(), screen.skin());
    screen.Step();
  }
  const engine::Sprite& Shown() {
    return screen.scene().FindObject("EndingPicture")->GetComponent<engine::UiImage>()->sprite();
  }
  bool IsShown(const std::string& name) { return ui_test::IsShown(screen.scene(), name); }
  // The frame of `loop` the picture should show after `steps` frame steps of it.
  int FrameAfter(EndingSprite::Loop loop, int steps) const {
    // The enum value is the index into ParamList, so the order of the loops and the order of the
    // list must agree.
    const EndingSprite::Param& param = sprite->ParamList()[static_cast<std::size_t>(loop)];
    // Turns seconds into steps at sixty a second: 0.25 gives 15. Rounding, not truncating, keeps a
    // product that lands just under a whole number from losing a step.
    const int perFrame = static_cast<int>(std::lround(param.interval_ * 60.0f));
    // With 15 steps a frame and three frames, step 14 gives frame 0, step 15 gives frame 1 and
    // step 45 is back at 0. The interval must round to at least one step, or this divides by zero.
    return (steps / perFrame) % static_cast<int>(param.spriteList_.size());
  }
  const engine::Sprite& FrameOf(EndingSprite::Loop loop, int index) const {
    return sprite->ParamList()[static_cast<std::size_t>(loop)].spriteList_[static_cast<std::size_t>(index)];
  }

  ui_test::UiScreen screen;
  EndingSprite* sprite = nullptr;
};

TEST_F(EndingSpriteTest, ThreeFinishedLoopsOfSeveralDistinctFramesFromTheAtlas) {
  ASSERT_EQ(sprite->ParamList().size(), 3U) << "solo, repair, second repair";
  for (const EndingSprite::Param& param : sprite->ParamList()) {
    ASSERT_GE(param.spriteList_.size(), 3U);
    for (std::size_t i = 0; i < param.spriteList_.size(); ++i) {
      EXPECT_TRUE(param.spriteList_[i]) << "every frame is in the ui atlas";
      // Only neighbours are compared, so the same drawing may come back later in a loop.
      if (i > 0) {
        EXPECT_FALSE(param.spriteList_[i] == param.spriteList_[i - 1]);
      }
    }
  }
}

TEST_F(EndingSpriteTest, NothingShowsUntilAClosingScenePicksAnIllustration) {
  screen.Step(30);
  EXPECT_FALSE(IsShown("EndingPicture"));
  EXPECT_FALSE(IsShown("EndingPictureBG"));
  sprite->Solo();
  // No step runs between the pick and this check, so picking must show the picture by itself.
  EXPECT_TRUE(IsShown("EndingPicture")) << "in the same frame";
  EXPECT_TRUE(IsShown("EndingPictureBG"));
  sprite->None();
  EXPECT_FALSE(IsShown("EndingPicture"));
  EXPECT_FALSE(IsShown("EndingPictureBG"));
}

// Every step runs the loop's frame step once, and picking a loop runs it once more.
TEST_F(EndingSpriteTest, EachFrameShowsForItsIntervalAndTheLoopWrapsAround) {
  using Loop = EndingSprite::Loop;
  for (const Loop loop : {Loop::Solo, Loop::Repair, Loop::Repair2}) {
    if (loop == Loop::Solo) sprite->Solo();
    if (loop == Loop::Repair) sprite->Repair();
    if (loop == Loop::Repair2) sprite->Repair2();
    const int frames = static_cast<int>(sprite->ParamList()[static_cast<std::size_t>(loop)].spriteList_.size());
    const int perFrame =
        static_cast<int>(std::lround(sprite->ParamList()[static_cast<std::size_t>(loop)].interval_ * 60.0f));
    // Starts at one because the pick above has already run the frame step once.
    int steps = 1;
    EXPECT_EQ(Shown(), FrameOf(loop, 0));
    // One full round and one frame more. With three frames of 15 steps that is 60 steps, which
    // brings the count to 61, and 61 / 15 % 3 is frame 1.
    for (int step = 0; step < perFrame * frames + perFrame; ++step) {
      screen.Step();
      ++steps;
      ASSERT_EQ(Shown(), FrameOf(loop, FrameAfter(loop, steps))) << static_cast<int>(loop) << " after " << steps;
    }
    EXPECT_EQ(Shown(), FrameOf(loop, 1)) << "wrapped past the last frame to the first and on";
  }
}

TEST_F(EndingSpriteTest, ALoopPickedAgainGoesOnWhereItWasLeft) {
  using Loop = EndingSprite::Loop;
  const int perFrame = static_cast<int>(std::lround(sprite->ParamList()[0].interval_ * 60.0f));
  sprite->Solo();
  // With 15 steps a frame the pick and these 16 steps make 17, which is frame 1. Picking the loop
  // again later makes 18, still frame 1, while a loop that had been reset would show frame 0.
  screen.Step(perFrame + 1);
  EXPECT_EQ(Shown(), FrameOf(Loop::Solo, 1));
  sprite->Repair();
  screen.Step(perFrame * 3);
  sprite->Solo();
  EXPECT_EQ(Shown(), FrameOf(Loop::Solo, 1)) << "the solo loop was not reset by the switch";
}

}  // namespace
