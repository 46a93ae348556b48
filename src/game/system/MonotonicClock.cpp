/*
 * Reads the kernel's monotonic clock as a steady_clock time point, and hands callers an installed
 * clock in preference to it.
 */
#include "game/system/MonotonicClock.h"

#include <time.h>

#include "engine/core/Service.h"

namespace App::scripts::System {

MonotonicClock::TimePoint SystemMonotonicClock::Now() const {
  // CLOCK_MONOTONIC, not CLOCK_BOOTTIME: the time the machine sleeps must not count.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(now.tv_sec) +
                                                                   std::chrono::nanoseconds(now.tv_nsec)));
}

const MonotonicClock& MonotonicClock::Current() {
  static const SystemMonotonicClock system;
  // Looked up on each call, so a newly installed clock counts from the next call; don't keep the
  // returned reference.
  const MonotonicClock* installed = engine::Service<MonotonicClock>::Find();
  return installed != nullptr ? *installed : system;
}

}  // namespace App::scripts::System
