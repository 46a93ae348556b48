#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class VideoFile;

// Decodes a clip ahead of the frame thread, on a thread of its own, into a
// small bounded queue of pictures numbered from 0 and on through every loop
// of the clip (picture k of the second pass is frameCount + k). The worker
// waits while the queue is full, so memory stays at `capacity` pictures plus
// the one shown; buffers go round and are not allocated again.
class VideoDecoder {
 public:
  VideoDecoder(VideoFile& file, std::size_t capacity);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Starts decoding from the clip's first picture (stopping a run first).
  void Start();
  void Stop();

  // The newest decoded picture numbered at most `wanted` goes into `shown`
  // (its old buffer is reused); older ones are dropped. Its number, or
  // nullopt when none is ready yet. Never waits for the worker.
  std::optional<std::int64_t> TakeUpTo(std::int64_t wanted, std::vector<std::uint32_t>& shown);
  // The same, but waits (at most `patience`) for the picture numbered
  // `wanted` itself: for a frame that is captured, whose picture must be
  // the one the frame number says, however slowly the machine decodes.
  std::optional<std::int64_t> WaitFor(std::int64_t wanted, std::vector<std::uint32_t>& shown,
                                      std::chrono::milliseconds patience);
  // Why the worker stopped on damaged data, once; nullopt while it is well.
  std::optional<std::string> TakeError();

  std::size_t capacity() const { return capacity_; }

 private:
  struct Decoded {
    std::int64_t index = 0;
    std::vector<std::uint32_t> pixels;
  };

  void Run();
  // Under the lock: TakeUpTo's work.
  std::optional<std::int64_t> TakeLocked(std::int64_t wanted, std::vector<std::uint32_t>& shown);
  bool Decode(std::int64_t index, std::vector<std::uint32_t>& pixels);
  void Fail(std::string error);

  VideoFile& file_;
  std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable space_;
  std::condition_variable filled_;
  bool running_ = false;
  std::deque<Decoded> queue_;
  std::vector<std::vector<std::uint32_t>> spare_;
  bool stopping_ = false;
  std::optional<std::string> error_;
  std::thread worker_;
};

}  // namespace engine
