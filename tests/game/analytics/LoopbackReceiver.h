#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace analytics_test {

struct ReceivedRequest {
  std::string requestLine;  // "POST /collect HTTP/1.1"
  std::string headers;      // as received, lines lower-cased
  std::string body;
};

// A tiny HTTP receiver on 127.0.0.1 for the client tests. Answering, it reads
// at most `maxRequests` requests (one per connection), answers each with
// 200 and stops by itself after `lifetime`. As a blackhole it listens and never
// accepts, so a connection is made and no answer ever comes.
class LoopbackReceiver {
 public:
  enum class Mode { Answer, Blackhole };

  explicit LoopbackReceiver(Mode mode, std::size_t maxRequests = 8,
                            std::chrono::milliseconds lifetime = std::chrono::seconds(10));
  ~LoopbackReceiver();
  LoopbackReceiver(const LoopbackReceiver&) = delete;
  LoopbackReceiver& operator=(const LoopbackReceiver&) = delete;

  std::uint16_t port() const { return port_; }
  std::string Url() const;

  // Waits at most `limit` for `count` requests; returns what arrived.
  std::vector<ReceivedRequest> WaitFor(std::size_t count, std::chrono::milliseconds limit);

 private:
  void Serve(std::size_t maxRequests, std::chrono::steady_clock::time_point until);
  void HandleConnection(int fd, std::chrono::steady_clock::time_point until);

  int listenFd_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<ReceivedRequest> requests_;
  std::thread thread_;
};

// A loopback port that nothing listens on (bound once, then released).
std::uint16_t ClosedLoopbackPort();

}  // namespace analytics_test
