#include "game/system/StopwatchPlayTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/system/SaveDataManager.h"

namespace App::scripts::System {
namespace {

constexpr std::int64_t kMaxTicks = INT32_MAX;  // what the save data can hold

SaveDataManager& SaveData() {
  SaveDataManager* saveData = SaveDataManager::I();
  if (saveData == nullptr) {
    const std::string message = "[StopwatchPlayTime] the scene has no SaveDataManager";
    engine::Log::Error(message);
    throw std::logic_error(message);
  }
  return *saveData;
}

}  // namespace

StopwatchPlayTime::Moment StopwatchPlayTime::Now() {
  return {engine::WallClock::Current().UtcNow(), MonotonicClock::Current().Now()};
}

void StopwatchPlayTime::Awake() {
  Current_ = Now();
  Ticks_ = SaveData().GetPlayTime();
}

void StopwatchPlayTime::OnApplicationPause(bool paused) {
  if (paused) {
    UpdateTime();
  } else if (Current_) {
    Current_ = Now();
  }
}

void StopwatchPlayTime::UpdateTime() {
  if (!Current_) return;  // not started: the stored time is still the whole of it
  const Moment now = Now();
  // The wall clock jumps when set by hand or by the network and keeps running
  // while the machine sleeps; the monotonic clock does neither.
  const auto played =
      std::min<std::chrono::nanoseconds>(now.wall - Current_->wall, now.monotonic - Current_->monotonic);
  if (played.count() < 0) {
    Current_ = now;  // the wall clock was set back: count from here
  } else {
    const auto counted = std::chrono::duration_cast<std::chrono::milliseconds>(played);
    Ticks_ = std::min(kMaxTicks, Ticks_ + counted.count());
    // The part below a millisecond counts next time.
    const auto carried = played - counted;
    Current_ = Moment{now.wall - std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(carried),
                      now.monotonic - carried};
  }
  SaveData().SetPlayTime(Ticks_);
}

StopwatchPlayTime::Clock StopwatchPlayTime::Split() const {
  const std::int64_t hours = Ticks_ / 3'600'000;
  const std::int64_t s = Ticks_ / 1000 - hours * 3600;
  return {hours, s / 60, s % 60};
}

std::string StopwatchPlayTime::GetTime() const {
  engine::Log::Debugf("[StopwatchPlayTime][GetTime]{}", Ticks_);
  const Clock clock = Split();
  return fmt::format("{:02}:{:02}:{:02}", clock.hours, clock.minutes, clock.seconds);
}

int StopwatchPlayTime::GetIntTime() const {
  const Clock clock = Split();
  return static_cast<int>(clock.hours * 10000 + clock.minutes * 100 + clock.seconds);
}

}  // namespace App::scripts::System
