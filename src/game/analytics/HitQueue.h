#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace App::scripts::Analytics {

// The bounded hand-over between the frame thread (producer) and the sending
// thread (consumer). Pushing never waits: a full queue makes room by dropping
// its oldest hit, so a dead network costs old hits, never frame time.
class HitQueue {
 public:
  explicit HitQueue(std::size_t capacity);

  // Returns the hit that was pushed out to make room, if any.
  std::optional<std::string> Push(std::string hit);
  // Waits for the next hit; nothing once the queue is closed and empty.
  std::optional<std::string> WaitPop();
  // Wakes the consumer; hits still queued can be taken without waiting.
  void Close();
  // Discards what is left and says how many there were.
  std::size_t Clear();
  std::size_t size() const;

 private:
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::string> hits_;
  bool closed_ = false;
};

}  // namespace App::scripts::Analytics
