/*
 * Keeps a playback position that game time moves on, and shows the newest decoded picture up to
 * it. Advance turns seconds into whole pictures, MoveOn steps through them and reports each pass
 * over the clip's end, and ShowDecoded fetches from the decoder. The position and the decoder's
 * numbers both start at 0 on a fresh play and grow through loops, so they compare directly.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoFile.h"

namespace engine {

VideoPlayer::VideoPlayer(std::string path) : path_(std::move(path)) {
  std::string error;
  file_ = VideoFile::Open(path_, error);
  if (file_ == nullptr) {
    Log::Errorf("[Video] cannot open the movie '{}': {}", path_, error);
    return;
  }
  width_ = file_->width();
  height_ = file_->height();
  framesPerSecond_ = file_->framesPerSecond();
  frameCount_ = file_->frameCount();
  decoder_ = std::make_unique<VideoDecoder>(*file_, kPicturesAhead);
}

// Members go in reverse order of declaration: the decoder joins its worker before the file it
// reads is destroyed.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  if (state_ == State::Playing) return;
  if (!isLoaded()) {
    Log::Errorf("[Video] the movie '{}' cannot play; it ends at once", path_);
    endOwed_ = true;
    return;
  }
  if (state_ == State::Stopped) {
    position_ = 0;
    carry_ = 0.0;
    decoder_->Start();
  }
  state_ = State::Playing;
}

void VideoPlayer::Stop() {
  ++run_;
  endOwed_ = false;
  if (decoder_) decoder_->Stop();
  state_ = State::Stopped;
  position_ = 0;
  carry_ = 0.0;
  picture_.clear();
  shownIndex_ = -1;
  ++pictureRevision_;
}

void VideoPlayer::StepForward() {
  if (state_ == State::Stopped) return;
  state_ = State::Paused;
  carry_ = 0.0;
  MoveOn(1);
}

std::int64_t VideoPlayer::frame() const { return frameCount_ > 0 ? position_ % frameCount_ : 0; }

void VideoPlayer::Advance(float seconds) {
  // The flag is cleared before the handler runs, so a handler that calls Play on an unloaded clip
  // is answered at the next Advance instead of recursing.
  if (std::exchange(endOwed_, false)) {
    ReachEnd();
    return;
  }
  if (state_ == State::Stopped) return;
  ReportDamage();
  if (state_ == State::Playing) {
    // The fraction of a picture is carried over. A clip of 24 pictures per second in 1/60 s steps
    // gains 0.4 a step: 0.4, 0.8, then 1.2, which moves on one picture and keeps 0.2.
    carry_ += static_cast<double>(seconds) * framesPerSecond_;
    const auto whole = static_cast<std::int64_t>(std::floor(carry_));
    carry_ -= static_cast<double>(whole);
    MoveOn(whole);
  }
  ShowDecoded();
}

void VideoPlayer::MoveOn(std::int64_t pictures) {
  const std::uint64_t run = run_;
  for (std::int64_t i = 0; i < pictures && state_ != State::Stopped; ++i) {
    ++position_;
    // With 100 pictures, position 99 is the last one and reaching 100 means the end was passed.
    if (position_ % frameCount_ != 0) continue;
    if (!looping_) {
      decoder_->Stop();
      state_ = State::Stopped;
      position_ = frameCount_ - 1;
    }
    ReachEnd();
    if (run_ != run) return;  // stopped or started again: the rest of the steps are not its
  }
}

void VideoPlayer::ReachEnd() {
  // The handler may stop or restart the player.
  if (!onEnd_) return;
  // A copy is called, so the running handler stays alive even if it sets another one.
  const std::function<void()> onEnd = onEnd_;
  onEnd();
}

void VideoPlayer::ShowDecoded() {
  if (state_ == State::Stopped) return;
  if (const auto taken = decoder_->TakeUpTo(position_, picture_)) {
    shownIndex_ = *taken;
    ++pictureRevision_;
  }
}

void VideoPlayer::WaitForCurrentPicture() {
  // A guard against a decoder that hangs, far above any machine's decoding time.
  constexpr std::chrono::milliseconds kPatience{2000};
  if (state_ == State::Stopped || shownIndex_ == position_) return;
  if (const auto taken = decoder_->WaitFor(position_, picture_, kPatience)) {
    shownIndex_ = *taken;
    ++pictureRevision_;
  }
}

// Damage the first reading missed, found while decoding: the movie ends here.
void VideoPlayer::ReportDamage() {
  const auto error = decoder_->TakeError();
  if (!error) return;
  Log::Errorf("[Video] the movie '{}' is damaged ({}); it ends here", path_, *error);
  // Stopped before the end is reported, so a handler that calls Play starts again from the first
  // picture.
  decoder_->Stop();
  state_ = State::Stopped;
  ReachEnd();
}

}  // namespace engine
