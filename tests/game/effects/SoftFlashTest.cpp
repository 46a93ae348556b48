#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/effects/SoftFlash.h"

namespace {

using App::scripts::System::SoftFlash;

constexpr float kStep = 1.0f / 60.0f;

// What a soft flash shows, frame by frame, for what the overlay asks each frame.
std::vector<float> Shown(const std::vector<float>& wanted) {
  SoftFlash soft;
  std::vector<float> shown;
  shown.reserve(wanted.size());
  for (const float alpha : wanted) shown.push_back(soft.Step(alpha, kStep));
  return shown;
}

std::vector<float> Frames(int count, float alpha) { return std::vector<float>(static_cast<std::size_t>(count), alpha); }

std::vector<float> Then(std::vector<float> first, const std::vector<float>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

float Steepest(const std::vector<float>& shown) {
  float steepest = 0.0f;
  float before = 0.0f;
  for (const float alpha : shown) {
    steepest = std::max(steepest, std::abs(alpha - before));
    before = alpha;
  }
  return steepest;
}

TEST(SoftFlashTest, AFlashRisesSoftlyToAThirdOverHalfASecondAndFallsBack) {
  // A white flash of 0.2 s, full white for a frame, as BUGY makes a bug.
  const std::vector<float> shown = Shown(Then(Frames(12, 1.0f), Frames(60, 0.0f)));
  const float highest = *std::max_element(shown.begin(), shown.end());
  EXPECT_NEAR(highest, SoftFlash::kMostOfAFlash, 1e-4);
  const auto peak = std::find(shown.begin(), shown.end(), highest) - shown.begin();
  EXPECT_GE(peak + 1, 30) << "the rise takes half a second";
  EXPECT_LE(Steepest(shown), SoftFlash::kRate * kStep + 1e-6);
  EXPECT_EQ(shown.back(), 0.0f) << "and is gone after the fall";
}

TEST(SoftFlashTest, ASlowFadeIsShownAsItIs) {
  // Two seconds to full white, as an ending's fade: slower than the soft rate, nothing changes.
  std::vector<float> wanted;
  wanted.reserve(120);
  for (int frame = 1; frame <= 120; ++frame) wanted.push_back(static_cast<float>(frame) / 120.0f);
  const std::vector<float> shown = Shown(Then(wanted, Frames(10, 1.0f)));
  for (std::size_t i = 0; i < wanted.size(); ++i) EXPECT_NEAR(shown[i], wanted[i], 1e-5) << i;
  EXPECT_EQ(shown.back(), 1.0f);
}

TEST(SoftFlashTest, AHeldWhiteScreenIsReachedAtTheSoftRate) {
  const std::vector<float> shown = Shown(Frames(150, 1.0f));
  EXPECT_LE(Steepest(shown), SoftFlash::kRate * kStep + 1e-6);
  EXPECT_EQ(shown.back(), 1.0f) << "a screen held white turns white in the end";
}

}  // namespace
