/*
 * Tests the bounded hit queue alone, then the dispatcher that feeds hits from it to a transport.
 * GateTransport takes the place of the network: it records a hit and holds it until the test opens
 * the gate or the dispatcher aborts. Tests usually enqueue one hit and wait until it is posted,
 * which pins the sender, so what happens to later hits no longer depends on timing. Shutdown then
 * either drains the queue or gives up at its limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/analytics/HitDispatcher.h"
#include "game/analytics/HitQueue.h"

namespace App::scripts::Analytics {
namespace {

using namespace std::chrono_literals;

// Push returns the hit it had to drop, or nothing while there is room. With room for three, d
// pushes out a and e pushes out b.
TEST(HitQueueTest, FullQueueDropsTheOldestAndKeepsOrder) {
  HitQueue queue(3);
  EXPECT_FALSE(queue.Push("a"));
  EXPECT_FALSE(queue.Push("b"));
  EXPECT_FALSE(queue.Push("c"));
  EXPECT_EQ(queue.Push("d"), "a");
  EXPECT_EQ(queue.Push("e"), "b");
  // Closing comes before the loop because WaitPop on a closed queue hands out what is left and
  // then returns nothing, which ends the loop.
  queue.Close();
  std::vector<std::string> out;
  while (auto hit = queue.WaitPop()) out.push_back(*hit);
  EXPECT_EQ(out, (std::vector<std::string>{"c", "d", "e"}));
}

TEST(HitQueueTest, ClosedEmptyQueueReturnsAtOnce) {
  HitQueue queue(2);
  queue.Push("a");
  queue.Close();
  EXPECT_EQ(queue.WaitPop(), "a");
  EXPECT_FALSE(queue.WaitPop());
}

// Holds every post until opened (or the dispatcher aborts it), recording what
// it was given. Never holds longer than a few seconds, so a fault cannot hang.
class GateTransport final : public HitTransport {
 public:
  // Lives in the fixture because the dispatcher takes ownership of the transport, while the tests
  // still need to read the record and open the gate. The mutex guards the fields between the
  // posting thread and the test.
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> posted;
    bool open = false;
    bool holding = false;
    int aborted = 0;
  };

  explicit GateTransport(Shared& shared) : shared_(shared) {}

  Delivery Post(const std::string& hit, const std::function<bool()>& abort) override {
    std::unique_lock lock(shared_.mutex);
    shared_.posted.push_back(hit);
    shared_.holding = true;
    shared_.changed.notify_all();
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!shared_.open && std::chrono::steady_clock::now() < giveUp) {
      if (abort()) {
        ++shared_.aborted;
        shared_.holding = false;
        return {false, "aborted"};
      }
      // Waiting releases the mutex, so the test can read the record or open the gate meanwhile.
      // The short wait also sets how often abort is asked, since nothing signals this condition
      // when a shutdown wants to give up.
      shared_.changed.wait_for(lock, 5ms);
    }
    shared_.holding = false;
    return {shared_.open, shared_.open ? "" : "test gate never opened"};
  }

 private:
  Shared& shared_;
};

class HitDispatcherTest : public ::testing::Test {
 protected:
  std::unique_ptr<HitDispatcher> Make(std::size_t capacity, std::chrono::milliseconds shutdownLimit) {
    return std::make_unique<HitDispatcher>(std::make_unique<GateTransport>(shared_),
                                           DispatchLimits{capacity, shutdownLimit});
  }
  // Returns once that many hits have reached the transport. The last of them is then in flight and
  // no longer counts as pending.
  void WaitForPosts(std::size_t count) {
    std::unique_lock lock(shared_.mutex);
    ASSERT_TRUE(shared_.changed.wait_for(lock, 5s, [&] { return shared_.posted.size() >= count; }));
  }
  void OpenGate() {
    std::lock_guard lock(shared_.mutex);
    shared_.open = true;
    shared_.changed.notify_all();
  }
  std::vector<std::string> Posted() {
    std::lock_guard lock(shared_.mutex);
    return shared_.posted;
  }

  GateTransport::Shared shared_;
};

TEST_F(HitDispatcherTest, OverflowWhileTheNetworkIsStuckDropsTheOldestQueuedHits) {
  engine::LogCapture log;
  auto dispatcher = Make(3, 1000ms);
  dispatcher->Enqueue("h1");
  WaitForPosts(1);  // h1 is in flight, the queue is empty
  // h2, h3 and h4 fill the three places, then h5 pushes out h2 and h6 pushes out h3. The hit in
  // flight takes no place and cannot be dropped.
  for (const char* hit : {"h2", "h3", "h4", "h5", "h6"}) dispatcher->Enqueue(hit);
  EXPECT_EQ(dispatcher->pending(), 3u);
  EXPECT_FALSE(log.Contains("Queue full")) << "the run of drops is reported once it ends";

  OpenGate();
  dispatcher->Shutdown();
  EXPECT_EQ(Posted(), (std::vector<std::string>{"h1", "h4", "h5", "h6"}));
  const auto counts = dispatcher->counts();
  EXPECT_EQ(counts.delivered, 4u);
  EXPECT_EQ(counts.dropped, 2u);
  EXPECT_EQ(counts.abandoned, 0u);
  EXPECT_EQ(log.Count("[GoogleAnalytics] Queue full (3 hits): dropped the 2 oldest waiting"), 1u);
  EXPECT_EQ(log.Count("Queue full"), 1u);
  EXPECT_FALSE(log.Contains("h2")) << "a dropped hit is not written to the log";
}

TEST_F(HitDispatcherTest, EachRunOfDropsIsOneWarningWhenTheQueueHasRoomAgain) {
  engine::LogCapture log;
  auto dispatcher = Make(2, 1000ms);
  dispatcher->Enqueue("held");
  WaitForPosts(1);
  // Two places for five hits make three drops.
  for (int i = 0; i < 5; ++i) dispatcher->Enqueue("queued");
  OpenGate();
  while (dispatcher->pending() > 0) std::this_thread::sleep_for(1ms);
  // This is the first enqueue to find room after the drops, and it is what writes the warning for
  // the whole run.
  dispatcher->Enqueue("room again");
  EXPECT_EQ(log.Count("[GoogleAnalytics] Queue full (2 hits): dropped the 3 oldest waiting"), 1u);
  dispatcher->Shutdown();
  EXPECT_EQ(log.Count("Queue full"), 1u);
  EXPECT_EQ(dispatcher->counts().dropped, 3u);
}

TEST_F(HitDispatcherTest, EnqueueNeverWaitsForAStuckTransfer) {
  // The gate stays shut in this test, so the short limit keeps the closing Shutdown from taking
  // long. The capacity of 64 leaves room for the 20 waiting hits.
  auto dispatcher = Make(64, 100ms);
  dispatcher->Enqueue("first");
  WaitForPosts(1);
  for (int i = 0; i < 20; ++i) dispatcher->Enqueue("more");
  {
    // Every enqueue came back while the first hit was still held.
    std::lock_guard lock(shared_.mutex);
    EXPECT_TRUE(shared_.holding);
    EXPECT_EQ(shared_.posted.size(), 1u);
  }
  EXPECT_EQ(dispatcher->pending(), 20u);
  dispatcher->Shutdown();
}

TEST_F(HitDispatcherTest, ShutdownSendsWhatIsQueuedWhenTheNetworkAnswers) {
  auto dispatcher = Make(64, 1000ms);
  dispatcher->Enqueue("a");
  WaitForPosts(1);
  dispatcher->Enqueue("b");
  dispatcher->Enqueue("c");
  // Opened before Shutdown, so the hit in flight and the two waiting can go out within the limit.
  OpenGate();
  dispatcher->Shutdown();
  EXPECT_EQ(Posted(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(dispatcher->counts().delivered, 3u);
}

TEST_F(HitDispatcherTest, ShutdownGivesUpOnAStuckTransferAtItsLimit) {
  engine::LogCapture log;
  auto dispatcher = Make(64, 150ms);
  dispatcher->Enqueue("stuck");
  WaitForPosts(1);
  dispatcher->Enqueue("never");
  const auto began = std::chrono::steady_clock::now();
  dispatcher->Shutdown();
  // The gate would hold for 5 s; the limit plus a generous margin is far below.
  EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
  EXPECT_EQ(shared_.aborted, 1);
  EXPECT_EQ(Posted(), (std::vector<std::string>{"stuck"}));
  // Counts both the aborted hit in flight and the one still waiting, which was not posted.
  EXPECT_EQ(dispatcher->counts().abandoned, 2u);
  EXPECT_TRUE(log.Contains("[GoogleAnalytics] Stopped: 0 sent, 0 not delivered, 0 dropped, 2 given up at shutdown"));

  // After Shutdown a hit is refused with a log line and not queued, since nothing would send it.
  dispatcher->Enqueue("late");
  EXPECT_TRUE(log.Contains("[GoogleAnalytics] Sending has stopped, hit not sent"));
  EXPECT_EQ(dispatcher->pending(), 0u);
}

}  // namespace
}  // namespace App::scripts::Analytics
