#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder;
class VideoFile;

// Plays one clip on the frame thread while a worker decodes it ahead
// (VideoDecoder). Which picture is current follows the game's own frame
// time, handed in through Advance, never the decoder's speed: a run plays
// the same frames on any machine, and when the wanted picture is not
// decoded yet the newest decoded one stays shown.
//
// A clip that is missing or damaged is refused at construction with a log
// line; playing it reports the end of the clip at the next Advance, so
// whoever waits for the end goes on.
class VideoPlayer {
 public:
  // Pictures decoded ahead of the current one.
  static constexpr std::size_t kPicturesAhead = 4;

  explicit VideoPlayer(std::string path);
  ~VideoPlayer();
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;

  bool isLoaded() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double framesPerSecond() const { return framesPerSecond_; }
  // The clip's number of pictures; 0 for a clip that could not be opened.
  std::int64_t frameCount() const { return frameCount_; }

  void setLooping(bool looping) { looping_ = looping; }
  bool isLooping() const { return looping_; }
  // Called, on the frame thread, each time playback passes the clip's last
  // picture; without looping, playback has stopped by then.
  void setLoopPointReached(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

  // From the first picture when stopped, from the current one when paused.
  void Play();
  // Back to the first picture, nothing shown.
  void Stop();
  // Pauses and moves on one picture.
  void StepForward();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // The current picture of the clip, 0 to frameCount - 1.
  std::int64_t frame() const;

  // One game step of `seconds` (scaled frame time): moves the current
  // picture on while playing and takes the newest decoded picture up to it.
  void Advance(float seconds);

  // Waits for the current picture itself (never long): a frame that is
  // captured shows exactly the picture its frame number says.
  void WaitForCurrentPicture();

  // The picture on show as ARGB8888 rows from the top; empty until the first
  // one is decoded. The revision changes whenever another picture shows.
  const std::vector<std::uint32_t>& picture() const { return picture_; }
  std::uint64_t pictureRevision() const { return pictureRevision_; }
  // The number of the picture on show, counted through every loop; -1 for none.
  std::int64_t shownIndex() const { return shownIndex_; }

 private:
  enum class State { Stopped, Playing, Paused };

  void MoveOn(std::int64_t pictures);
  void ReachEnd();
  void ShowDecoded();
  void ReportDamage();

  std::string path_;
  std::unique_ptr<VideoFile> file_;
  std::unique_ptr<VideoDecoder> decoder_;
  int width_ = 0;
  int height_ = 0;
  double framesPerSecond_ = 0.0;
  std::int64_t frameCount_ = 0;
  bool looping_ = false;
  std::function<void()> onEnd_;
  State state_ = State::Stopped;
  // Counted through every loop, so it matches the decoder's numbering.
  std::int64_t position_ = 0;
  double carry_ = 0.0;
  bool endOwed_ = false;
  // Counts the stops, so steps taken before one do not run on into the next play.
  std::uint64_t run_ = 0;
  std::vector<std::uint32_t> picture_;
  std::uint64_t pictureRevision_ = 0;
  std::int64_t shownIndex_ = -1;
};

}  // namespace engine
