/*
 * Sends hits from one worker thread, so Enqueue never waits for the network. Run takes hits from
 * the queue and posts them, while Shutdown sets a deadline, closes the queue and joins the thread.
 * Enqueue and Shutdown use worker_ and dropRun_ without a lock, so they belong on one thread.
 */
#include "game/analytics/HitDispatcher.h"

#include "engine/core/Log.h"
#include "game/analytics/MeasurementHit.h"

namespace App::scripts::Analytics {

// The thread starts inside this list, so worker_ must be declared after the members Run uses;
// declaration order decides, not the order here.
HitDispatcher::HitDispatcher(std::unique_ptr<HitTransport> transport, DispatchLimits limits)
    : transport_(std::move(transport)), limits_(limits), queue_(limits.queueCapacity), worker_([this] { Run(); }) {}

HitDispatcher::~HitDispatcher() { Shutdown(); }

void HitDispatcher::Enqueue(std::string hit) {
  if (!worker_.joinable()) {
    engine::Log::Debug("[GoogleAnalytics] Sending has stopped, hit not sent");
    return;
  }
  if (queue_.Push(std::move(hit))) {
    ++dropped_;
    ++dropRun_;
  } else {
    // The first push that drops nothing ends the run, so five drops in a row give one warning.
    ReportDropRun();
  }
}

void HitDispatcher::ReportDropRun() {
  if (dropRun_ == 0) return;
  engine::Log::Warnf("[GoogleAnalytics] Queue full ({} hits): dropped the {} oldest waiting", limits_.queueCapacity,
                     dropRun_);
  dropRun_ = 0;
}

void HitDispatcher::Shutdown() {
  if (!worker_.joinable()) return;
  ReportDropRun();
  // Written before the release store, so a worker that sees stopping_ set also sees the deadline.
  deadline_ = std::chrono::steady_clock::now() + limits_.shutdownLimit;
  stopping_.store(true, std::memory_order_release);
  queue_.Close();
  worker_.join();
  const Counts done = counts();
  engine::Log::Infof("[GoogleAnalytics] Stopped: {} sent, {} not delivered, {} dropped, {} given up at shutdown",
                     done.delivered, done.failed, done.dropped, done.abandoned);
}

HitDispatcher::Counts HitDispatcher::counts() const {
  return {delivered_.load(), failed_.load(), dropped_.load(), abandoned_.load()};
}

bool HitDispatcher::GivingUp() const {
  return stopping_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() >= deadline_;
}

void HitDispatcher::Run() {
  while (auto hit = queue_.WaitPop()) {
    if (GivingUp()) {
      ++abandoned_;
      break;
    }
    const Delivery result = transport_->Post(*hit, [this] { return GivingUp(); });
    if (result.delivered) {
      ++delivered_;
    } else if (GivingUp()) {
      ++abandoned_;
      break;
    } else {
      ++failed_;
      engine::Log::Debugf("[GoogleAnalytics] Hit not delivered ({}): {}", result.problem, WithoutClientId(*hit));
    }
  }
  // Hits left behind by a break are counted too.
  abandoned_ += queue_.Clear();
}

}  // namespace App::scripts::Analytics
