/*
 * Steps the engine frame by frame and checks which sprite frame an Anim2DBehavior shows and where
 * its index stands. Each timed step first shows the frame at the current index and then, once the
 * interval has passed, moves the index on by one. Play switches to another list entry and keeps
 * the index, whereas UpdateCurrentData and SetupBehavior restart at zero and show the result at
 * once. Missing frames or data blank the display rather than stopping the component.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using App::scripts::Anim2D::Anim2DBehavior;
using App::scripts::Anim2D::Anim2DUserData;
using world_test::Animation;
using world_test::Shown;

class Anim2DBehaviorTest : public world_test::WorldTest {
 protected:
  Anim2DBehaviorTest() : anim(Animated(scene().CreateObject("Actor"))) {}

  const engine::SpriteRenderer& display() const { return *anim.gameObject().GetComponent<engine::SpriteRenderer>(); }
  // The frame shown after each of `count` frames of `seconds`.
  std::vector<std::string> ShownPerFrame(int count, double seconds = engine::FrameClock::kStep) {
    std::vector<std::string> shown;
    for (int i = 0; i < count; ++i) {
      runtime.StepFrame(seconds);
      shown.push_back(Shown(display()));
    }
    return shown;
  }

  // Refers to a component owned by the Actor object in the scene, so it is valid only while that
  // object exists.
  Anim2DBehavior& anim;
};

struct TimingCase {
  const char* name;
  // Found by GoogleTest through argument-dependent lookup, so a failure names the case instead of
  // dumping the bytes of the struct.
  friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
  double frameSeconds;
  float scale;
  std::vector<int> indexAfterEachFrame;
};

class Anim2DTimingTest : public Anim2DBehaviorTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(Anim2DTimingTest, AdvancesAtMostOneFramePerStepAndDropsTheExcess) {
  const TimingCase& c = GetParam();
  // Five frames are enough for the highest index expected, 4, so the end of the animation never
  // affects the timing. At scale 10, two 0.02 s steps make 0.4 against an interval of 0.3;
  // carrying the extra 0.1 over would bring the third step to the interval again, but the expected
  // index stays at 1.
  anim.SetAnim2DDataList({Animation({"a0", "a1", "a2", "a3", "b0"}, false, 0.3f)});
  anim.SetScale(c.scale);
  std::vector<int> indices;
  for (std::size_t i = 0; i < c.indexAfterEachFrame.size(); ++i) {
    runtime.StepFrame(c.frameSeconds);
    indices.push_back(anim.Index());
  }
  EXPECT_EQ(indices, c.indexAfterEachFrame);
}

INSTANTIATE_TEST_SUITE_P(Frames, Anim2DTimingTest,
                         ::testing::Values(
                             // 0.3 s frames at scale 10 last 0.03 s of frame time: 0.02 s frames need two steps.
                             TimingCase{"EveryOtherShortFrameAtScale10", 0.02, 10.0f, {0, 1, 1, 2, 2, 3}},
                             TimingCase{"EveryFrameOnceTheScaledTimeSuffices", 0.04, 10.0f, {1, 2, 3, 4}},
                             // A third of a second at scale 10 is ten frames' worth, yet only one frame advances.
                             TimingCase{"LongFrameAdvancesOnlyOne", 0.3, 10.0f, {1, 2, 3}},
                             TimingCase{"ScaleOneWaitsTheFullInterval", 0.1, 1.0f, {0, 0, 1, 1, 1, 2}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Anim2DBehaviorTest, LoopingAnimationWrapsAndNonLoopingOneKeepsItsLastFrame) {
  anim.SetAnim2DDataList({Animation({"a0", "a1", "a2"}, true, 0.01f), Animation({"b0", "b1", "b2"}, false, 0.01f)});
  // The interval is shorter than a default step, so each step advances. The first still shows a0
  // because the index moves only after drawing.
  EXPECT_EQ(ShownPerFrame(5), (std::vector<std::string>{"a0", "a1", "a2", "a0", "a1"}));

  anim.UpdateCurrentData(anim.Anim2DDataList()[1]);
  EXPECT_EQ(Shown(display()), "b0");
  EXPECT_EQ(ShownPerFrame(5), (std::vector<std::string>{"b0", "b1", "b2", "b2", "b2"}));
  // The index rests one past the end: a longer animation resumes there.
  EXPECT_EQ(anim.Index(), 3);
}

TEST_F(Anim2DBehaviorTest, PlayKeepsTheFrameNumberAcrossAnimations) {
  anim.SetAnim2DDataList(
      {Animation({"a0", "a1", "a2", "a3"}, true, 0.01f), Animation({"b0", "b1", "b2", "b3"}, true, 0.01f)});
  // Three steps have drawn a0 to a2 and left the index at 3, the frame about to be shown, which is
  // why b3 comes next.
  Frames(3);
  ASSERT_EQ(anim.Index(), 3);
  anim.Play(1);
  Frames(1);
  EXPECT_EQ(Shown(display()), "b3");
}

TEST_F(Anim2DBehaviorTest, PlayOfAnIndexBeyondTheListIsIgnored) {
  anim.SetAnim2DDataList({Animation({"a0", "a1"}, true, 1.0f)});
  anim.Play(0);
  anim.Play(1);
  anim.Play(-1);
  // With an interval of 1 s this step cannot leave frame 0, so a0 shows that neither rejected call
  // changed the animation.
  Frames(1);
  EXPECT_EQ(Shown(display()), "a0");
}

TEST_F(Anim2DBehaviorTest, NonLoopingAnimationThatEndedResumesALongerOneAtItsEnd) {
  anim.SetAnim2DDataList(
      {Animation({"a0", "a1", "a2"}, false, 0.01f), Animation({"b0", "b1", "b2", "b3"}, false, 0.01f)});
  // The fourth step finds the index already at 3, past the last frame, and leaves it there; in the
  // four-frame animation 3 is a valid frame.
  Frames(4);
  anim.Play(1);
  Frames(1);
  EXPECT_EQ(Shown(display()), "b3");
}

TEST_F(Anim2DBehaviorTest, UpdateCurrentDataWithoutFramesOrAssetLeavesTheObjectBlank) {
  anim.SetAnim2DDataList({Animation({"a0", "a1"}, true)});
  Frames(1);
  ASSERT_EQ(Shown(display()), "a0");

  anim.UpdateCurrentData(std::make_shared<Anim2DUserData>());
  EXPECT_EQ(Shown(display()), "");
  Frames(3);
  EXPECT_EQ(Shown(display()), "");

  // No asset at all: blank too, instead of falling back to the list's first entry.
  anim.UpdateCurrentData(Animation({"b1"}, false));
  // The display showed b1 just before, so the blank has to come from this call.
  anim.UpdateCurrentData(nullptr);
  Frames(3);
  EXPECT_EQ(Shown(display()), "");

  // The display kept its atlas: a later animation shows again.
  anim.UpdateCurrentData(Animation({"b2"}, false));
  EXPECT_EQ(Shown(display()), "b2");
}

TEST_F(Anim2DBehaviorTest, UpdateCurrentDataRestartsAtFrameZeroAtOnce) {
  anim.SetAnim2DDataList({Animation({"a0", "a1", "a2", "a3"}, true, 0.01f)});
  Frames(2);
  anim.UpdateCurrentData(Animation({"b0", "b1", "b2"}, true, 0.01f));
  EXPECT_EQ(anim.Index(), 0);
  EXPECT_EQ(Shown(display()), "b0");
}

TEST_F(Anim2DBehaviorTest, NoTimerAnimationShowsOnlyForcedFrames) {
  anim.IsNoTimer = true;
  anim.SetAnim2DDataList({Animation({"a0", "a1", "a2"}, true, 0.01f)});
  anim.Play(0);
  Frames(3);
  // This is the sprite the display had before any animation frame was set, unlike the empty name
  // left when a frame is cleared.
  EXPECT_EQ(Shown(display()), "blank");
  anim.ForceSetSprite(2);
  EXPECT_EQ(Shown(display()), "a2");
  EXPECT_EQ(anim.Index(), 0);
  // Valid frames are 0 to 2, so this request is ignored and a2 stays.
  anim.ForceSetSprite(3);
  Frames(2);
  EXPECT_EQ(Shown(display()), "a2");
}

TEST_F(Anim2DBehaviorTest, SetupBehaviorShowsTheFirstFrameAndPlaysItFromTheFirstStep) {
  anim.SetAnim2DDataList({Animation({"b0"}, false), Animation({"b1"}, false)});
  anim.SetupBehavior(Animation({"a0", "a1"}, true, 0.01f));
  EXPECT_EQ(Shown(display()), "a0");
  // The two entries set before are replaced by the single new one, not extended.
  EXPECT_EQ(anim.Anim2DDataList().size(), 1u);
  EXPECT_EQ(ShownPerFrame(3), (std::vector<std::string>{"a0", "a1", "a0"}));

  anim.SetupBehavior(std::make_shared<Anim2DUserData>());
  EXPECT_EQ(Shown(display()), "");
}

TEST_F(Anim2DBehaviorTest, AMissingFrameNameCostsOnlyThatFrame) {
  anim.SetAnim2DDataList({Animation({"a0", "nope", "a2"}, true, 0.01f)});
  // The index moves past the unknown name as usual, so a2 still appears on its own step.
  EXPECT_EQ(ShownPerFrame(3), (std::vector<std::string>{"a0", "", "a2"}));
  EXPECT_TRUE(log.Contains("has no frame 'nope'"));
}

}  // namespace
