#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/WeakRef.h"

namespace engine {

class FrameClock;

// One-shot delayed calls measured in scaled frame time. A call whose owner
// has been destroyed by the time it is due is dropped.
class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}

  void Schedule(LifeWatch owner, float delaySeconds, std::function<void()> routine);
  // Runs every call that is due, earliest first; calls scheduled while this
  // runs wait for the next frame even with no delay.
  void RunDue();
  std::size_t PendingCount() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    LifeWatch owner;
    std::function<void()> routine;
  };

  const FrameClock& clock_;
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
