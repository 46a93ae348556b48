/*
 * Runs a worker thread that decodes pictures from a VideoFile into a queue, from which the frame
 * thread takes them by number. The queue, the spare buffers, the flags and the error are shared
 * under mutex_; space_ wakes the worker when room appears or a stop is asked for, filled_ wakes a
 * waiting reader on a new picture or a failure. The file itself has no lock: Start touches it only
 * after Stop has joined the worker.
 */
#include "engine/video/VideoDecoder.h"

#include <utility>

#include "engine/video/VideoFile.h"

namespace engine {

// At least one slot, since with a capacity of 0 the worker's wait for room could end only through
// a stop.
VideoDecoder::VideoDecoder(VideoFile& file, std::size_t capacity)
    : file_(file), capacity_(capacity < 1 ? 1 : capacity) {}

VideoDecoder::~VideoDecoder() { Stop(); }

void VideoDecoder::Start() {
  Stop();
  std::string error;
  if (!file_.Rewind(error)) {
    Fail(std::move(error));
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    stopping_ = false;
    running_ = true;
    error_.reset();
  }
  worker_ = std::thread([this] { Run(); });
}

void VideoDecoder::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  space_.notify_all();
  if (worker_.joinable()) worker_.join();
  const std::lock_guard lock(mutex_);
  // Unshown pictures are dropped, but their buffers are kept for the next run.
  for (Decoded& decoded : queue_) spare_.push_back(std::move(decoded.pixels));
  queue_.clear();
}

std::optional<std::int64_t> VideoDecoder::TakeLocked(std::int64_t wanted, std::vector<std::uint32_t>& shown) {
  std::optional<std::int64_t> taken;
  while (!queue_.empty() && queue_.front().index <= wanted) {
    Decoded& next = queue_.front();
    // The swap leaves the previously shown buffer in the entry, and that one goes to the spares.
    // With 5, 6 and 8 queued and 7 wanted, 5 is swapped in and out again, 6 stays shown and 8
    // remains queued.
    std::swap(shown, next.pixels);
    taken = next.index;
    spare_.push_back(std::move(next.pixels));
    queue_.pop_front();
  }
  return taken;
}

std::optional<std::int64_t> VideoDecoder::TakeUpTo(std::int64_t wanted, std::vector<std::uint32_t>& shown) {
  std::optional<std::int64_t> taken;
  {
    const std::lock_guard lock(mutex_);
    taken = TakeLocked(wanted, shown);
  }
  if (taken) space_.notify_one();
  return taken;
}

std::optional<std::int64_t> VideoDecoder::WaitFor(std::int64_t wanted, std::vector<std::uint32_t>& shown,
                                                  std::chrono::milliseconds patience) {
  std::optional<std::int64_t> newest;
  std::unique_lock lock(mutex_);
  // One deadline for the whole call, so pictures arriving in between do not extend the wait.
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (const auto taken = TakeLocked(wanted, shown)) {
      newest = taken;
      space_.notify_one();
    }
    const bool ahead = !queue_.empty();  // what is left is past the wanted picture
    if ((newest && *newest == wanted) || ahead || !running_ || error_) return newest;
    if (filled_.wait_until(lock, giveUp) == std::cv_status::timeout) return newest;
  }
}

std::optional<std::string> VideoDecoder::TakeError() {
  const std::lock_guard lock(mutex_);
  return std::exchange(error_, std::nullopt);
}

void VideoDecoder::Fail(std::string error) {
  {
    const std::lock_guard lock(mutex_);
    error_ = std::move(error);
    running_ = false;
  }
  filled_.notify_all();
}

bool VideoDecoder::Decode(std::int64_t index, std::vector<std::uint32_t>& pixels) {
  std::string error;
  VideoFile::Read read = file_.Next(pixels, error);
  if (read == VideoFile::Read::End) {
    // The clip goes round: the picture after the last is the first again.
    if (!file_.Rewind(error)) {
      Fail(std::move(error));
      return false;
    }
    read = file_.Next(pixels, error);
  }
  if (read == VideoFile::Read::Picture) return true;
  Fail(read == VideoFile::Read::End ? "picture " + std::to_string(index) + " is missing" : std::move(error));
  return false;
}

void VideoDecoder::Run() {
  for (std::int64_t index = 0;; ++index) {
    std::vector<std::uint32_t> pixels;
    {
      const std::lock_guard lock(mutex_);
      if (!spare_.empty()) {
        pixels = std::move(spare_.back());
        spare_.pop_back();
      }
    }
    // Decoding happens outside the lock, so the frame thread can take pictures meanwhile.
    if (!Decode(index, pixels)) return;
    std::unique_lock lock(mutex_);
    space_.wait(lock, [this] { return stopping_ || queue_.size() < capacity_; });
    if (stopping_) {
      running_ = false;
      return;
    }
    queue_.push_back({index, std::move(pixels)});
    lock.unlock();
    filled_.notify_all();
  }
}

}  // namespace engine
