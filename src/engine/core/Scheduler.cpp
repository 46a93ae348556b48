/*
 * Holds delayed calls in an unsorted list and runs those whose time has come. RunDue moves the due
 * entries out before calling them, so a routine may call Schedule freely.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/FrameClock.h"

namespace engine {

void Scheduler::Schedule(LifeWatch owner, float delaySeconds, std::function<void()> routine) {
  // A negative delay counts as zero.
  entries_.push_back(
      {clock_.time() + std::max(0.0f, delaySeconds), nextOrder_++, std::move(owner), std::move(routine)});
}

void Scheduler::RunDue() {
  const double now = clock_.time();
  // Most frames nothing is due; answer those without touching the list.
  if (std::none_of(entries_.begin(), entries_.end(), [now](const Entry& e) { return e.due <= now; })) return;
  std::vector<Entry> due;
  auto split = std::stable_partition(entries_.begin(), entries_.end(), [now](const Entry& e) { return e.due > now; });
  std::move(split, entries_.end(), std::back_inserter(due));
  entries_.erase(split, entries_.end());
  // Calls due at the same time run in the order they were scheduled.
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (Entry& entry : due) {
    // Checked just before each call, because an earlier routine may have destroyed this owner.
    if (entry.owner.expired()) continue;
    entry.routine();
  }
}

}  // namespace engine
