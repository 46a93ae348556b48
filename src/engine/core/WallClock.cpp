/*
 * Picks the clock in use, falling back to the system one, and converts moments to local time.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Service.h"

namespace engine {

const WallClock& WallClock::Current() {
  static const SystemWallClock system;
  const WallClock* installed = Service<WallClock>::Find();
  return installed != nullptr ? *installed : system;
}

std::tm WallClock::ToLocal(TimePoint moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  // localtime_r fills this struct instead of a shared static buffer.
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace engine
