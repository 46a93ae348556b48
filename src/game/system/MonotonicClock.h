#pragma once
#include <chrono>

namespace App::scripts::System {

// A clock that only moves while the machine runs: it stands still while the
// machine sleeps and never jumps when someone sets the wall clock. Play time
// counts each interval at the lesser of this clock and the wall clock, so
// neither a suspended laptop nor a clock set forward adds time. Installed with
// engine::ServiceScope<MonotonicClock>, so tests can move it by hand.
class MonotonicClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~MonotonicClock() = default;
  virtual TimePoint Now() const = 0;

  // The running clock, or the system's CLOCK_MONOTONIC when none is installed.
  static const MonotonicClock& Current();
};

class SystemMonotonicClock final : public MonotonicClock {
 public:
  TimePoint Now() const override;
};

class ManualMonotonicClock final : public MonotonicClock {
 public:
  TimePoint Now() const override { return now_; }
  void Advance(std::chrono::nanoseconds by) { now_ += by; }

 private:
  TimePoint now_;
};

}  // namespace App::scripts::System
