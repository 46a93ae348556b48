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

engine::WallClock::TimePoint Now() { return engine::WallClock::Current().UtcNow(); }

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
  const auto now = Now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *Current_);
  if (elapsed.count() < 0) {
    Current_ = now;  // the clock was set back: count from here
  } else {
    Ticks_ = std::min(kMaxTicks, Ticks_ + elapsed.count());
    *Current_ += elapsed;  // the part below a millisecond counts next time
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
