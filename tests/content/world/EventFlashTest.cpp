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

}  // namespace
