/*
 * Moves the frame clock and the wall clock forward by chosen amounts, so the expected values are
 * known in advance. Constructing a CoreRuntime puts its clock behind the static Time readers,
 * which is why the tests of those readers keep one alive.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreRuntime.h"

TEST(FrameClockTest, ScalesCapsAndCountsFrames) {
  engine::FrameClock clock;
  clock.setTimeScale(0.5f);
  clock.Tick(0.1);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.1f);
  clock.Tick(5.0);  // a long stall is capped
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), clock.maxDeltaTime());
  EXPECT_EQ(clock.frameCount(), 2u);
  // The cap also limits the running total: it grows by maxDeltaTime, not by 5.
  EXPECT_NEAR(clock.unscaledTime(), 0.1 + clock.maxDeltaTime(), 1e-6);
  clock.setTimeScale(-1.0f);
  EXPECT_EQ(clock.timeScale(), 0.0f);
}

TEST(FrameClockTest, TimeShorthandsReadTheRunningClock) {
  engine::CoreRuntime runtime;
  runtime.StepFrame(0.25);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.25f);
  EXPECT_EQ(engine::Time::frameCount(), 1u);
  {
    engine::CoreRuntime inner;
    EXPECT_EQ(engine::Time::frameCount(), 0u) << "a nested runtime installs its own clock";
  }
  // Destroying the inner runtime brings the outer clock back with its count intact.
  EXPECT_EQ(engine::Time::frameCount(), 1u);
}

TEST(WallClockTest, ManualClockIsInstalledPerRuntime) {
  using namespace std::chrono;
  // Declared before the runtime, so it is destroyed after it; the runtime reads this same object,
  // which is why a later Advance shows through Current().
  engine::ManualWallClock manual(system_clock::time_point{seconds{1000}});
  engine::CoreRuntime runtime;
  runtime.UseWallClock(manual);
  EXPECT_EQ(engine::WallClock::Current().UtcNow(), system_clock::time_point{seconds{1000}});
  manual.Advance(milliseconds{1500});
  EXPECT_EQ(engine::WallClock::Current().UtcNow(), system_clock::time_point{milliseconds{1001500}});
}
