/*
 * Feeds lists of frame times to a StepAccumulator and compares the number of fixed steps each
 * Advance returns, then checks over a long run that rounding neither loses nor adds a step.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/runtime/StepAccumulator.h"

namespace {

constexpr double kStepSeconds = engine::FrameClock::kStep;

struct FrameTimesCase {
  const char* what;
  std::vector<double> frameSeconds;
  std::vector<int> steps;
};

class StepAccumulatorTest : public ::testing::TestWithParam<FrameTimesCase> {};

TEST_P(StepAccumulatorTest, RunsTheStepsRealTimeCallsFor) {
  engine::StepAccumulator accumulator(kStepSeconds, 5);
  std::vector<int> steps;
  for (const double seconds : GetParam().frameSeconds) steps.push_back(accumulator.Advance(seconds));
  EXPECT_EQ(steps, GetParam().steps);
}

// A frame at 144 Hz is 0.417 of a step: the sums 0.417, 0.833 and 1.25 give 0, 0 and 1, then the
// carried 0.25 grows to 0.667 and 1.083, giving 0 and 1. The one-second stall is worth 60 steps;
// five run and none are carried into the next frame.
INSTANTIATE_TEST_SUITE_P(
    FrameRates, StepAccumulatorTest,
    ::testing::Values(
        FrameTimesCase{"a 60 Hz display", {kStepSeconds, kStepSeconds, kStepSeconds, kStepSeconds}, {1, 1, 1, 1}},
        FrameTimesCase{
            "a 120 Hz display", {kStepSeconds / 2, kStepSeconds / 2, kStepSeconds / 2, kStepSeconds / 2}, {0, 1, 0, 1}},
        FrameTimesCase{"a 30 Hz display", {2 * kStepSeconds, 2 * kStepSeconds}, {2, 2}},
        FrameTimesCase{"a 144 Hz display", {1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0}, {0, 0, 1, 0, 1}},
        FrameTimesCase{"jitter around 60 Hz",
                       {0.9 * kStepSeconds, 1.1 * kStepSeconds, 0.9 * kStepSeconds, 1.1 * kStepSeconds},
                       {0, 2, 0, 2}},
        FrameTimesCase{"a stall catches up five steps and drops the rest", {1.0, kStepSeconds}, {5, 1}},
        FrameTimesCase{"a clock going back counts as no time", {-1.0, kStepSeconds}, {0, 1}}),
    [](const auto& testCase) {
      std::string name = testCase.param.what;
      // GoogleTest takes letters, digits and underscores in a name. The cast matters because
      // isalnum is undefined for negative char values.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(StepAccumulatorRounding, ManySixtiethsGiveOneStepEach) {
  engine::StepAccumulator accumulator(kStepSeconds, 5);
  int steps = 0;
  for (int frame = 0; frame < 6000; ++frame) steps += accumulator.Advance(engine::FrameClock::kStep);
  EXPECT_EQ(steps, 6000);
  EXPECT_LT(accumulator.carried(), kStepSeconds);
}

}  // namespace
