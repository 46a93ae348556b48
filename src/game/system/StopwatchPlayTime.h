#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"
#include "game/system/MonotonicClock.h"
#include "game/utility/SingletonComponent.h"

namespace App::scripts::System {

// Play time in wall-clock milliseconds, added up across sessions and app
// pauses and stored through SaveDataManager (which must be in the scene).
// Each interval counts at the lesser of the wall clock's and the monotonic
// clock's difference, so time spent in the background, asleep in suspend, or
// by which the wall clock is set forward or back is not counted. The total
// stops at the largest value the save data holds.
class StopwatchPlayTime : public Assets::Brindle::Utility::SingletonComponent<StopwatchPlayTime> {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // Counts the time since the last count and stores the total (no flush).
  void UpdateTime();
  // "hh:mm:ss", hours with more digits once past 99; also logs the milliseconds.
  std::string GetTime() const;
  // The same three numbers as the digits of one integer: 1 h 02 min 03 s is 10203.
  int GetIntTime() const;

 private:
  struct Clock {
    std::int64_t hours, minutes, seconds;
  };
  // The moment up to which play time has been counted, on both clocks.
  struct Moment {
    engine::WallClock::TimePoint wall;
    MonotonicClock::TimePoint monotonic;
  };
  static Moment Now();
  Clock Split() const;

  // Unset until Awake: a save made by a manager that woke first must not
  // count the time since the clocks' epochs.
  std::optional<Moment> Current_;
  std::int64_t Ticks_ = 0;
};

}  // namespace App::scripts::System
