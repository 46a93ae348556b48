/*
 * Steps a fake-free engine clock by fixed amounts and checks how a GameTimer turns frame time into
 * progress toward a limit. TimeRate is the used share of the limit, InverseTimeRate is one minus
 * that, and ElapsedTime is the time still left, so it falls from the limit and can go below zero.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreRuntime.h"
#include "game/utility/GameTimer.h"

using Brindle::Utility::GameTimer;

namespace {

class GameTimerTest : public ::testing::Test {
 protected:
  // The cap must exceed the longest step used here, 0.5 s, or the timer would receive less than
  // the tests add up.
  GameTimerTest() { runtime_.clock().setMaxDeltaTime(1.0f); }
  engine::CoreRuntime runtime_;
};

TEST_F(GameTimerTest, CountsFrameTimeUpToItsLimitAndCarriesTheOvershoot) {
  GameTimer timer(1.0f);
  std::vector<bool> up;
  for (int i = 0; i < 3; ++i) {
    runtime_.StepFrame(0.4);
    up.push_back(timer.UpdateTimer(1.0f));
  }
  EXPECT_EQ(up, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(timer.IsTimeUp());
  EXPECT_NEAR(timer.TimeRate(), 1.2f, 1e-5f) << "not clamped";
  EXPECT_NEAR(timer.InverseTimeRate(), -0.2f, 1e-5f);
  EXPECT_NEAR(timer.ElapsedTime(), -0.2f, 1e-5f);
  timer.ResetTimerForLoop();
  // The loop reset takes off one limit: 1.2 - 1.0 leaves 0.2.
  EXPECT_NEAR(timer.TimeRate(), 0.2f, 1e-5f);
  EXPECT_FALSE(timer.IsTimeUp());
}

TEST_F(GameTimerTest, FollowsTheScaledFrameTimeAndItsOwnScale) {
  GameTimer timer(1.0f);
  runtime_.clock().setTimeScale(0.5f);
  runtime_.StepFrame(0.4);
  timer.UpdateTimer();
  EXPECT_NEAR(timer.TimeRate(), 0.2f, 1e-5f);
  runtime_.clock().setTimeScale(1.0f);
  runtime_.StepFrame(0.4);
  timer.UpdateTimer(2.0f);
  // 0.4 * 0.5 gives 0.2, then 0.4 * 2.0 adds 0.8.
  EXPECT_NEAR(timer.TimeRate(), 1.0f, 1e-5f);
  EXPECT_TRUE(timer.IsTimeUp()) << "reaching the limit exactly is up";
}

TEST_F(GameTimerTest, ResetsRestartAndMayChangeTheLimit) {
  GameTimer timer(1.0f);
  runtime_.StepFrame(0.5);
  timer.UpdateTimer();
  timer.ResetTimer();
  EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f);
  timer.UpdateTimer();
  timer.ResetTimer(2.0f);
  EXPECT_FLOAT_EQ(timer.ElapsedTime(), 2.0f);
  EXPECT_FLOAT_EQ(timer.InverseTimeRate(), 1.0f);
}

TEST(GameTimerLimitTest, AZeroLimitIsUpAtOnce) {
  EXPECT_TRUE(GameTimer(0.0f).IsTimeUp());
  EXPECT_FALSE(GameTimer(0.5f).IsTimeUp());
}

}  // namespace
