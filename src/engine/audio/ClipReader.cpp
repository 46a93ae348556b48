/*
 * Serves a voice's samples as spans, straight from the clip's memory or from one buffered block of
 * its file. At refills the block through Fill when the wanted frame lies outside it. A span into
 * the block holds only until the next refill overwrites it.
 */
#include "engine/audio/ClipReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {
  const auto& stream = clip_->stream();
  if (!stream) return;
  file_ = ::open(stream->file.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ < 0) {
    Log::Errorf("[Audio] cannot open \"{}\" to play \"{}\": {}; it stays silent", stream->file.string(), clip_->name(),
                std::strerror(errno));
    return;
  }
  // Played front to back: the kernel reads ahead, so the audio thread's reads find the blocks cached.
  ::posix_fadvise(file_, 0, 0, POSIX_FADV_SEQUENTIAL);
  block_.resize(kBlockFrames * static_cast<std::size_t>(channels()));
  Fill(0);
}

ClipReader::~ClipReader() {
  if (file_ >= 0) ::close(file_);
}

std::span<const std::int16_t> ClipReader::At(std::size_t frame) {
  const auto width = static_cast<std::size_t>(channels());
  if (!clip_->stream()) {
    const std::vector<std::int16_t>& samples = clip_->samples();
    // A frame past the end is cut to the end and gives an empty span.
    return std::span(samples).subspan(std::min(frame * width, samples.size()));
  }
  if (frame >= frames() || file_ < 0) return {};
  // Jumps in either direction refill from exactly the wanted frame; blocks have no fixed grid.
  if (frame < blockStart_ || frame >= blockStart_ + blockFrames_) {
    // Past a failed read the file is not trusted again.
    if (failed()) return {};
    Fill(frame);
  }
  // In stereo, frame 8200 of a block starting at 8192 is 16 samples in, leaving 16368 of a full
  // block.
  const std::size_t offset = (frame - blockStart_) * width;
  return std::span<const std::int16_t>(block_).subspan(offset, blockFrames_ * width - offset);
}

void ClipReader::Fill(std::size_t frame) {
  const auto frameBytes = static_cast<std::size_t>(channels()) * sizeof(std::int16_t);
  // The last block is shorter: 10000 frames read in order take 8192 and then 1808. A frame past
  // the end wants none.
  const std::size_t wanted = std::min(kBlockFrames, frames() - std::min(frame, frames()));
  const auto at = static_cast<off_t>(clip_->stream()->dataOffset + frame * frameBytes);
  const ssize_t got = ::pread(file_, block_.data(), wanted * frameBytes, at);
  blockStart_ = frame;
  // An error or end of file counts as no frames, and a partly read frame is dropped. Frames before
  // the gap still play; failedAt_ is the first one missing.
  blockFrames_ = got > 0 ? static_cast<std::size_t>(got) / frameBytes : 0;
  if (blockFrames_ < wanted) failedAt_ = frame + blockFrames_;
  // WAV samples are little-endian.
  if constexpr (std::endian::native == std::endian::big) {
    // Samples beyond the frames read are swapped too, which does no harm because At leaves them
    // out.
    for (std::int16_t& sample : block_) {
      const auto bits = static_cast<std::uint16_t>(sample);
      sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits << 8U | bits >> 8U));
    }
  }
}

}  // namespace engine
