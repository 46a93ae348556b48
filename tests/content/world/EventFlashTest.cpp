// BUGY's white flash and shake on screen, frame by frame, with flashes
// reduced and without: reduced, no frame is brighter than the one before it
// by more than a third, and the event keeps its timing and flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WorldScreen.h"
#include "engine/core/Service.h"
#include "game/event/BugyEventController.h"
#include "game/system/FlagManager.h"
#include "game/system/flow/GameModeManager.h"
#include "game/utility/ReduceFlashing.h"

namespace {

using App::scripts::Event::BugyEventController;
using App::scripts::System::ReduceFlashingSetting;
using Mode = App::scripts::System::GameModeManager::State;
using tinkerlight::world_content::WorldScreen;

// From the make-bug moment past the flash's softest end (a second) and BUGY's start.
constexpr int kFramesWatched = 80;

double MeanLuminance(const engine::CapturedFrame& frame) {
  double sum = 0.0;
  for (const std::uint32_t pixel : frame.pixels) {
    const double r = (pixel >> 16) & 0xff;
    const double g = (pixel >> 8) & 0xff;
    const double b = pixel & 0xff;
    sum += (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255.0;
  }
  return frame.pixels.empty() ? 0.0 : sum / static_cast<double>(frame.pixels.size());
}

struct Watched {
  std::vector<double> luminance;
  // Frames from the make-bug moment until the flag is up, and until the event is over.
  int untilFlag = -1;
  int untilEnd = -1;
};

Watched WatchTheFirstBugs(bool reduce) {
  ReduceFlashingSetting setting{reduce};
  engine::ServiceScope<ReduceFlashingSetting> scope(setting);
  WorldScreen world(640, 360);
  world.LoadContinued({});
  world.Warp("Event00Zone");
  Watched watched;
  const auto* bugy = world.screen.scene().FindObject("EventController00")->GetComponent<BugyEventController>();
  for (int frame = 0; frame < 1200 && bugy->CurrentState() != BugyEventController::State::EnBug; ++frame) {
    world.Frames(1);
  }
  EXPECT_EQ(bugy->CurrentState(), BugyEventController::State::EnBug);
  const char* name = reduce ? "event00_flash_reduced" : "event00_flash";
  for (int frame = 0; frame < kFramesWatched; ++frame) {
    watched.luminance.push_back(MeanLuminance(world.Capture(name)));
    if (watched.untilFlag < 0 && App::scripts::System::FlagManager::I()->IsFlag(Define::Flag::Event00)) {
      watched.untilFlag = frame;
    }
  }
  for (int frame = kFramesWatched; frame < 1200 && world.Flow().CurrentState() == Mode::Event; ++frame) {
    world.Frames(1);
    watched.untilEnd = frame;
  }
  return watched;
}

// The largest rise of one frame over the one before it, as a part of the earlier one.
double SteepestRise(const std::vector<double>& luminance) {
  double steepest = 0.0;
  for (std::size_t i = 1; i < luminance.size(); ++i) {
    steepest = std::max(steepest, (luminance[i] - luminance[i - 1]) / std::max(luminance[i - 1], 1e-3));
  }
  return steepest;
}

TEST(EventFlashTest, ReducedFlashingSoftensTheWhiteFlashButKeepsTheEventsTiming) {
  const Watched flashing = WatchTheFirstBugs(false);
  const Watched reduced = WatchTheFirstBugs(true);
  const double flashed = *std::max_element(flashing.luminance.begin(), flashing.luminance.end());
  EXPECT_GT(flashed, 0.9) << "the flash whitens the screen";
  EXPECT_LE(SteepestRise(reduced.luminance), 1.0 / 3.0);
  // The soft flash shows, and brightens the screen by no more than a third in all.
  const double softened = *std::max_element(reduced.luminance.begin(), reduced.luminance.end());
  EXPECT_GT(softened, reduced.luminance.front() + 0.05);
  EXPECT_LE(softened, reduced.luminance.front() + 1.0 / 3.0);
  EXPECT_GE(flashing.untilFlag, 0);
  EXPECT_EQ(reduced.untilFlag, flashing.untilFlag);
  EXPECT_GT(flashing.untilEnd, kFramesWatched);
  EXPECT_EQ(reduced.untilEnd, flashing.untilEnd);
}

// The share of black pixels in the right half of a window row, clear of the counter in the top-left corner.
double BlackShare(const engine::CapturedFrame& frame, int row) {
  int black = 0;
  const int from = frame.width / 2;
  for (int x = from; x < frame.width; ++x) {
    if ((frame.pixels[static_cast<std::size_t>(row * frame.width + x)] & 0xffffff) == 0) ++black;
  }
  return static_cast<double>(black) / (frame.width - from);
}

TEST(EventFlashTest, TheLetterboxBarsFrameAnEventAndGoWithIt) {
  WorldScreen world(1280, 720);
  world.LoadContinued({});
  const engine::CapturedFrame walking = world.Capture("event00_before");
  world.Warp("Event00Zone");
  world.Frames(60);
  const engine::CapturedFrame during = world.Capture("event00_bars");
  const int top = during.height / 20;
  const int bottom = during.height - 1 - during.height / 20;
  EXPECT_LT(BlackShare(walking, top), 0.5) << "no bars while walking";
  EXPECT_EQ(BlackShare(during, top), 1.0) << "the top bar";
  EXPECT_EQ(BlackShare(during, bottom), 1.0) << "the bottom bar";
  EXPECT_LT(BlackShare(during, during.height / 2), 0.5) << "the scene between them";
  // The counter, which the event's bugs raise, stays in sight over the top bar.
  const engine::Rect counter = world.WindowRectOf("LeftBugNumber");
  ASSERT_GT(counter.w, 0.0f);
  const auto centre = static_cast<std::size_t>(static_cast<int>(counter.y + counter.h / 2) * during.width +
                                               static_cast<int>(counter.x + counter.w / 2));
  ASSERT_LT(counter.y + counter.h / 2, static_cast<float>(top * 2));
  EXPECT_NE(during.pixels[centre] & 0xffffff, 0u) << "the counter is drawn over the bar";
  for (int frame = 0; frame < 1200 && world.Flow().CurrentState() == Mode::Event; ++frame) world.Frames(1);
  world.Frames(40);
  EXPECT_LT(BlackShare(world.Capture("event00_after"), top), 0.5) << "the bars are gone with the event";
}

}  // namespace
