#pragma once
#include <chrono>
#include <ctime>

namespace engine {

// Real-world time for the few things the game measures in it (play time,
// snapshot dates). Injectable so tests can move time by hand.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~WallClock() = default;
  virtual TimePoint UtcNow() const = 0;

  // The running clock, or the system clock when none is installed.
  static const WallClock& Current();
  // Broken-down local time of a moment, in the machine's time zone.
  static std::tm ToLocal(TimePoint moment);
};

class SystemWallClock final : public WallClock {
 public:
  TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(TimePoint start = TimePoint{}) : now_(start) {}
  TimePoint UtcNow() const override { return now_; }
  void Set(TimePoint moment) { now_ = moment; }
  void Advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  TimePoint now_;
};

}  // namespace engine
