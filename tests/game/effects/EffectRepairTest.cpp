/*
 * Checks the repair effect from the timed callback through the animation down to the packed art.
 * The fixture builds the effect through its manager prefab and steps the runtime one fixed frame
 * at a time; the controller starts the animator, and the animator writes posed sprites into a
 * batch that the tests read back. Expected sprites come from posing the clip alone at the same
 * time, so a difference points at blending or timing. The last two tests need no runtime: they
 * load the effects' atlas without a renderer and look at frame names, pivots and single pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasFile.h"
#include "game/effects/EffectAnimator.h"
#include "game/effects/EffectArt.h"
#include "game/effects/EffectManager.h"
#include "game/effects/EffectPrefabs.h"
#include "game/effects/EffectRepairController.h"
#include "game/effects/EffectSheet.h"
#include "game/effects/EffectSpriteBatch.h"
#include "game/effects/RepairSparkleClip.h"

namespace {

using App::scripts::Effect::EffectAnimator;
using App::scripts::Effect::EffectFrame;
using App::scripts::Effect::EffectSheet;
using App::scripts::Effect::EffectSprite;
using App::scripts::Effect::EffectSpriteBatch;
using App::scripts::Effect::IndexOf;
using App::scripts::Effect::RepairSparkleClip;
using effects_test::FramesToReach;
using effects_test::kFrame;
using effects_test::StepFrames;

class EffectRepairTest : public ::testing::Test {
 protected:
  // The manager has to be instantiated before EffectManager::I() is read. The prefab gets a null
  // sheet, so there is no picture, but sprites are still listed in the batch, and that list is
  // what the tests compare.
  EffectRepairTest() {
    runtime_.scene().Instantiate(App::scripts::Effect::EffectManagerPrefab(nullptr), "EffectManager");
    repair_ = EffectManager::I()->Repair;
    animator_ = repair_->gameObject().GetComponent<EffectAnimator>();
    batch_ = repair_->gameObject().GetComponent<EffectSpriteBatch>();
  }

  // What the clip alone shows at `time`, drawn into a scratch batch.
  std::vector<EffectSprite> PoseAt(float time) {
    // Without this, sprites of an earlier call would stay in the batch and be counted again. The
    // copy returned below lets a test hold two poses at once.
    scratch_.Clear();
    RepairSparkleClip().Pose(time, scratch_);
    return {scratch_.Sprites().begin(), scratch_.Sprites().end()};
  }

  // Declared first, so it is built before scratch_ asks its scene for an object, and destroyed
  // after the members that point into that scene.
  engine::CoreRuntime runtime_;
  EffectRepairController* repair_ = nullptr;
  EffectAnimator* animator_ = nullptr;
  EffectSpriteBatch* batch_ = nullptr;
  EffectSpriteBatch& scratch_ = runtime_.scene().CreateObject("Scratch").AddComponent<EffectSpriteBatch>();
};

TEST_F(EffectRepairTest, TheCallbackFiresOnceWhenTheTimeHasPassedAndIsForgottenFirst) {
  ASSERT_NE(repair_, nullptr);
  int calls = 0;
  bool pendingInside = true;
  repair_->Play(
      [&] {
        ++calls;
        pendingInside = repair_->IsPending();
      },
      0.75f);
  StepFrames(runtime_, FramesToReach(0.75f) - 1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(repair_->IsPending());
  runtime_.StepFrame(kFrame);
  EXPECT_EQ(calls, 1);
  // The flag starts as true and the callback overwrites it, so false means the controller had
  // dropped the pending callback before calling it. That order lets a callback start the next Play
  // without losing it.
  EXPECT_FALSE(pendingInside);
  StepFrames(runtime_, 120);
  EXPECT_EQ(calls, 1);
}

TEST_F(EffectRepairTest, ASecondPlayReplacesTheFirstCallbackAndRestartsTheTime) {
  int first = 0;
  int second = 0;
  repair_->Play([&] { ++first; }, 0.75f);
  StepFrames(runtime_, 20);
  repair_->Play([&] { ++second; }, 0.75f);
  // The first Play had used up 20 frames, so its own end falls within this wait. Had the old time
  // been kept, second would already be 1 below; had the old callback been kept, first would count.
  StepFrames(runtime_, FramesToReach(0.75f) - 1);
  EXPECT_EQ(second, 0);
  runtime_.StepFrame(kFrame);
  EXPECT_EQ(second, 1);
  StepFrames(runtime_, 60);
  EXPECT_EQ(first, 0);
}

TEST_F(EffectRepairTest, TheCallbackMayPlayAgainAndAZeroTimeEndsOnTheNextFrame) {
  std::vector<int> order;
  // Both times are zero, so each Play ends on the frame step after it. The inner one is made
  // during the first step and has to wait for the second.
  repair_->Play(
      [&] {
        order.push_back(1);
        repair_->Play([&] { order.push_back(2); }, 0.0f);
      },
      0.0f);
  EXPECT_TRUE(order.empty()) << "never called back from inside Play";
  runtime_.StepFrame(kFrame);
  EXPECT_EQ(order, std::vector<int>{1});
  runtime_.StepFrame(kFrame);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(EffectRepairTest, PlayCrossFadesIntoTheRepairStateOverItsWholeLength) {
  EXPECT_TRUE(animator_->CurrentStateName().empty());
  repair_->Play([] {}, 0.75f);
  EXPECT_EQ(animator_->CurrentStateName(), "EffectRepair");
  for (int frame = 1; frame <= 30; ++frame) {
    runtime_.StepFrame(kFrame);
    // The weight grows evenly from 0 and reaches 1 only as the clip ends, so after 30 frames it is
    // 30 * kFrame / kLength.
    EXPECT_NEAR(animator_->CurrentWeight(), static_cast<float>(frame) * kFrame / RepairSparkleClip::kLength, 1e-4f);
  }
  const std::vector<EffectSprite> full = PoseAt(animator_->CurrentTime());
  ASSERT_FALSE(full.empty());
  // Nothing played before, so the batch holds the new pose alone and the weight is a plain factor
  // on each sprite's alpha.
  ASSERT_EQ(batch_->Sprites().size(), full.size());
  for (std::size_t i = 0; i < full.size(); ++i) {
    EXPECT_NEAR(batch_->Sprites()[i].color.a, full[i].color.a * animator_->CurrentWeight(), 1e-4f);
  }
}

TEST_F(EffectRepairTest, TheAnimationOutlivesTheCallbackAndThenShowsNothing) {
  bool shownAtCallback = false;
  repair_->Play([&] { shownAtCallback = !batch_->Sprites().empty(); }, 0.75f);
  StepFrames(runtime_, FramesToReach(0.75f));
  EXPECT_TRUE(shownAtCallback) << "the callback does not wait for the animation";
  StepFrames(runtime_, FramesToReach(RepairSparkleClip::kLength - 0.75f));
  EXPECT_TRUE(batch_->Sprites().empty());
  StepFrames(runtime_, 60);
  EXPECT_TRUE(batch_->Sprites().empty());
}

TEST_F(EffectRepairTest, ARepeatedPlayBlendsTheRunningAnimationOutWhileTheNewOneStarts) {
  repair_->Play([] {}, 0.75f);
  StepFrames(runtime_, 36);
  const float before = animator_->CurrentWeight();
  repair_->Play([] {}, 0.75f);
  runtime_.StepFrame(kFrame);
  EXPECT_TRUE(animator_->IsInTransition());
  EXPECT_NEAR(animator_->CurrentTime(), kFrame, 1e-6f) << "restarted from its beginning";
  float oldTime = 0.0f;  // summed frame by frame, as the animator does
  // 36 frames before the second Play and one after it make 37: the old animation keeps running
  // while it fades.
  for (int i = 0; i < 37; ++i) oldTime += kFrame;
  const std::vector<EffectSprite> old = PoseAt(oldTime);
  const std::vector<EffectSprite> fresh = PoseAt(kFrame);
  ASSERT_EQ(batch_->Sprites().size(), old.size() + fresh.size());
  const float w = animator_->CurrentWeight();
  // The old pose comes first in the batch. Its weight stays at what it had reached when
  // interrupted and is scaled down by the new fade: with before = 0.5 and w = 0.1, its alpha is
  // multiplied by 0.45.
  EXPECT_NEAR(batch_->Sprites().front().color.a, old.front().color.a * before * (1.0f - w), 1e-4f);
  StepFrames(runtime_, FramesToReach(RepairSparkleClip::kLength));
  EXPECT_FALSE(animator_->IsInTransition());
}

TEST_F(EffectRepairTest, AnUnknownStateIsLoggedAndWhatPlaysGoesOn) {
  repair_->Play([] {}, 0.75f);
  StepFrames(runtime_, 3);
  engine::LogCapture log;
  animator_->CrossFade("Sparkle", 1.0f);
  EXPECT_TRUE(log.Contains("no state named 'Sparkle'"));
  EXPECT_EQ(animator_->CurrentStateName(), "EffectRepair");
  EXPECT_NEAR(animator_->CurrentTime(), 3.0f * kFrame, 1e-6f);
}

TEST_F(EffectRepairTest, MissingPartsAreProgrammingErrors) {
  // The fresh object lacks the components the new one needs beside it, so AddComponent itself
  // throws, not a later frame.
  EXPECT_THROW(runtime_.scene().CreateObject("Lonely").AddComponent<EffectRepairController>(), std::logic_error);
  EXPECT_THROW(runtime_.scene().CreateObject("NoBatch").AddComponent<EffectAnimator>(), std::logic_error);
  EXPECT_THROW(animator_->AddState("Empty", nullptr), std::logic_error);
}

TEST_F(EffectRepairTest, TheScanLineSweepsDownAndSparklesOnlyFollowIt) {
  // One above the top, so the first position passes. After that the line may stay on its row or go
  // down, but never back up.
  int lastY = RepairSparkleClip::kTop + 1;
  int sparkles = 0;
  for (float t = 0.0f; t < RepairSparkleClip::kSweepSeconds; t += kFrame) {
    const std::vector<EffectSprite> pose = PoseAt(t);
    const auto scan =
        std::find_if(pose.begin(), pose.end(), [](const EffectSprite& s) { return s.frame == EffectFrame::Scan; });
    ASSERT_NE(scan, pose.end()) << "t = " << t;
    EXPECT_LE(scan->y, lastY);
    EXPECT_GE(scan->y, RepairSparkleClip::kBottom);
    lastY = scan->y;
    for (const EffectSprite& s : pose) {
      // The sparkle frames come first in the enum, so a higher index is another kind of sprite,
      // such as the scan line or a bracket.
      if (IndexOf(s.frame) > IndexOf(EffectFrame::Sparkle3)) continue;
      ++sparkles;
      EXPECT_GE(s.y, scan->y) << "a sparkle below the line that has not reached it, t = " << t;
    }
  }
  // The loop stops before kSweepSeconds, so the last row sampled may still be one above the
  // bottom.
  EXPECT_LE(lastY, RepairSparkleClip::kBottom + 1);
  EXPECT_EQ(PoseAt(RepairSparkleClip::kSweepSeconds).front().y, RepairSparkleClip::kBottom) << "the sweep ends low";
  EXPECT_GT(sparkles, 0);
}

TEST_F(EffectRepairTest, ThePoseStaysAroundTheObjectAndEndsWithTheClip) {
  constexpr int margin = 8;  // half a sparkle or a bracket's reach beyond the area
  bool bracketsSeen = false;
  for (float t = 0.0f; t < RepairSparkleClip::kLength; t += kFrame) {
    for (const EffectSprite& s : PoseAt(t)) {
      EXPECT_GE(s.x, RepairSparkleClip::kLeft - margin);
      EXPECT_LE(s.x, RepairSparkleClip::kRight + margin);
      EXPECT_GE(s.y, RepairSparkleClip::kBottom - margin);
      EXPECT_LE(s.y, RepairSparkleClip::kTop + margin);
      EXPECT_LT(IndexOf(s.frame), App::scripts::Effect::kEffectFrameCount);
      bracketsSeen = bracketsSeen || s.frame == EffectFrame::CornerUpLeft;
    }
  }
  EXPECT_TRUE(bracketsSeen);
  // The end is exclusive: at exactly kLength nothing is posed.
  EXPECT_TRUE(PoseAt(RepairSparkleClip::kLength).empty());
}

// The effects' atlas as the build packs it from content/sprites/effects/,
// read without a renderer (its picture kept, no texture).
const std::string kEffectsAtlas =
    (std::filesystem::path(TINKERLIGHT_BUILD_ASSETS_DIR) / "sprites" / "effects.json").string();

// The pixel of the atlas picture at x, y as ARGB.
std::uint32_t ArgbAt(const engine::Atlas& atlas, int x, int y) {
  const auto colour = atlas.UniformColor({x, y, 1, 1});
  // The fallback's alpha, 0xDE, is neither the 0xFF nor the 0 that the tests expect, so a pixel
  // without a colour fails both kinds of check.
  if (!colour) return 0xDEADBEEFu;
  const auto byte = [](float channel) { return static_cast<std::uint32_t>(engine::Color::ToByte(channel)); };
  return byte(colour->a) << 24u | byte(colour->r) << 16u | byte(colour->g) << 8u | byte(colour->b);
}

TEST(EffectArtTest, TheSheetHoldsEveryFrameInTheGamesPalette) {
  const auto atlas = engine::Atlas::Load({}, kEffectsAtlas, nullptr);
  ASSERT_TRUE(atlas->ok()) << atlas->error();
  const auto sheet = EffectSheet::FromAtlas(atlas);
  const auto info = [&](EffectFrame f) { return sheet->Frame(f); };
  EXPECT_EQ(info(EffectFrame::Sparkle0).name, "sparkle_0");
  EXPECT_EQ(info(EffectFrame::Scan).name, "scan");
  EXPECT_EQ(info(EffectFrame::CornerDownRight).name, "corner_down_right");
  EXPECT_EQ(info(EffectFrame::Mozaic).name, "mozaic");
  EXPECT_EQ(info(EffectFrame::Mozaic).rect.w, 16) << "a glitch tile covers one world tile";
  EXPECT_EQ(info(EffectFrame::Mozaic).rect.h, 16);

  // The pivot pixel, counted from the lower-left, is the star's heart: the
  // sheet's pivot of 3/7, written to four places, is snapped to pixel 3.
  const auto star = info(EffectFrame::Sparkle3);
  EXPECT_EQ(star.pivotX, 3);
  EXPECT_EQ(star.pivotY, 3);
  const int heartX = star.rect.x + star.pivotX;
  // Atlas rows count downwards while the pivot counts upwards, hence the flip: in a frame 7 rows
  // high, pivot 3 gives row 7 - 1 - 3 = 3, and pivot 0 would give the bottom row, 6.
  const int heartY = star.rect.y + star.rect.h - 1 - star.pivotY;
  EXPECT_EQ(ArgbAt(*atlas, heartX, heartY), 0xFFF4F0E4u) << "the palette's white";
  EXPECT_EQ(ArgbAt(*atlas, star.rect.x, star.rect.y) >> 24, 0u) << "'.' is transparent";
  const auto corner = info(EffectFrame::CornerDownRight);
  EXPECT_EQ(ArgbAt(*atlas, corner.rect.x + corner.pivotX, corner.rect.y + corner.rect.h - 1 - corner.pivotY),
            0xFFF4F0E4u)
      << "a bracket's pivot is its bright corner";
  const auto scan = info(EffectFrame::Scan);
  EXPECT_EQ(scan.pivotX, 18) << "the scan line's middle";
  EXPECT_EQ(scan.pivotY, 1) << "its bright core";
  const auto tile = info(EffectFrame::Mozaic);
  EXPECT_EQ(ArgbAt(*atlas, tile.rect.x, tile.rect.y), 0xFFFF3EA5u) << "glitch magenta";
  EXPECT_EQ(sheet->texture(), nullptr) << "nothing to draw with without a renderer";
}

TEST(EffectArtTest, AFrameTheAtlasLacksIsNamedAndDrawsNothing) {
  engine::AtlasDescription withoutScan;
  withoutScan.image = "effects.bmp";
  // The one frame described. The sheet has to serve it as usual although the other names it looks
  // for are absent.
  withoutScan.frames.push_back({"sparkle_0", 0, 0, 7, 7, 0.43f, 0.43f});
  engine::LogCapture log;
  const auto sheet = EffectSheet::FromAtlas(engine::Atlas::Load({}, kEffectsAtlas, withoutScan, nullptr));
  EXPECT_TRUE(log.Contains("has no frame 'scan'"));
  EXPECT_TRUE(sheet->Frame(EffectFrame::Scan).rect.empty());
  EXPECT_EQ(sheet->Frame(EffectFrame::Sparkle0).rect.w, 7);
}

}  // namespace
