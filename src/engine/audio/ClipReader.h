#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One voice's way into its clip's samples: the clip's memory, or its file a
// block at a time. Made on the main thread, which opens the file and reads the
// first block, so that starting a piece costs the audio thread nothing; the
// audio thread then reads each following block into the same buffer, without
// allocating. Freed on the main thread again.
class ClipReader {
 public:
  // About 0.19 s of stereo music: one read for every eight device buffers.
  static constexpr std::size_t kBlockFrames = 8192;

  // A file that cannot be opened is logged, naming it, and reads as ended.
  explicit ClipReader(std::shared_ptr<const AudioClip> clip);
  ~ClipReader();
  ClipReader(const ClipReader&) = delete;
  ClipReader& operator=(const ClipReader&) = delete;

  const AudioClip& clip() const { return *clip_; }
  std::size_t frames() const { return clip_->frames(); }
  int channels() const { return clip_->channels(); }

  // Interleaved samples of the frames from `frame` on that lie together: at
  // least one frame while `frame` < frames(), none where the file failed.
  std::span<const std::int16_t> At(std::size_t frame);

  // Set when a read of the file came up short: the frame it failed at, to be
  // reported on the main thread (the audio thread does not log).
  bool failed() const { return failedAt_ != kNotFailed; }
  std::size_t failedAt() const { return failedAt_; }

 private:
  static constexpr std::size_t kNotFailed = SIZE_MAX;

  void Fill(std::size_t frame);

  std::shared_ptr<const AudioClip> clip_;
  int file_ = -1;
  std::vector<std::int16_t> block_;
  std::size_t blockStart_ = 0;
  std::size_t blockFrames_ = 0;
  std::size_t failedAt_ = kNotFailed;
};

}  // namespace engine
