#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "game/analytics/HitQueue.h"
#include "game/analytics/HitTransport.h"

namespace App::scripts::Analytics {

struct DispatchLimits {
  std::size_t queueCapacity = 64;
  // Shutdown sends what it can for this long, then gives up on the rest.
  std::chrono::milliseconds shutdownLimit{1000};
};

// The analytics sending thread: the game's one background thread besides the
// audio device's. The frame thread only ever enqueues (a short lock, never a
// wait on the network); the thread posts hits one at a time in order. A hit
// that cannot be delivered is logged and lost; nothing is retried.
class HitDispatcher {
 public:
  struct Counts {
    std::size_t delivered = 0;
    std::size_t failed = 0;
    std::size_t dropped = 0;    // pushed out of a full queue
    std::size_t abandoned = 0;  // still unsent when shutdown gave up
  };

  HitDispatcher(std::unique_ptr<HitTransport> transport, DispatchLimits limits = {});
  ~HitDispatcher();
  HitDispatcher(const HitDispatcher&) = delete;
  HitDispatcher& operator=(const HitDispatcher&) = delete;

  // Called from one thread only (the frame thread), as is Shutdown.
  void Enqueue(std::string hit);
  // Returns within the shutdown limit (plus one poll slice of the transport);
  // later calls and Enqueue afterwards do nothing.
  void Shutdown();

  Counts counts() const;
  std::size_t pending() const { return queue_.size(); }

 private:
  void Run();
  bool GivingUp() const;
  // One warning for a run of drops, once the queue has room again or at shutdown.
  void ReportDropRun();

  std::unique_ptr<HitTransport> transport_;
  DispatchLimits limits_;
  HitQueue queue_;
  std::atomic<bool> stopping_{false};
  std::chrono::steady_clock::time_point deadline_{};  // written before stopping_ is set
  std::atomic<std::size_t> delivered_{0};
  std::atomic<std::size_t> failed_{0};
  std::atomic<std::size_t> dropped_{0};
  std::atomic<std::size_t> abandoned_{0};
  std::size_t dropRun_ = 0;  // the frame thread's own: drops since the queue last had room
  std::thread worker_;
};

}  // namespace App::scripts::Analytics
