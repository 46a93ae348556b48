/*
 * Guards a bounded deque and its closed flag with one mutex; Push and Close signal the condition
 * variable on which WaitPop sleeps until there is a hit or the queue is closed.
 */
#include "game/analytics/HitQueue.h"

#include <algorithm>

namespace App::scripts::Analytics {

// A capacity of 0 is raised to 1, because Push would otherwise call front() on an empty deque.
HitQueue::HitQueue(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

std::optional<std::string> HitQueue::Push(std::string hit) {
  std::optional<std::string> dropped;
  {
    std::lock_guard lock(mutex_);
    if (hits_.size() >= capacity_) {
      dropped = std::move(hits_.front());
      hits_.pop_front();
    }
    hits_.push_back(std::move(hit));
  }
  ready_.notify_one();
  return dropped;
}

std::optional<std::string> HitQueue::WaitPop() {
  std::unique_lock lock(mutex_);
  ready_.wait(lock, [this] { return closed_ || !hits_.empty(); });
  // Empty here means closed, so hits left at closing are still handed out first.
  if (hits_.empty()) return std::nullopt;
  std::string hit = std::move(hits_.front());
  hits_.pop_front();
  return hit;
}

void HitQueue::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  ready_.notify_all();
}

std::size_t HitQueue::Clear() {
  std::lock_guard lock(mutex_);
  const std::size_t count = hits_.size();
  hits_.clear();
  return count;
}

std::size_t HitQueue::size() const {
  std::lock_guard lock(mutex_);
  return hits_.size();
}

}  // namespace App::scripts::Analytics
