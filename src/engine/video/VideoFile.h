#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One video clip read picture by picture through libavformat and libavcodec,
// each picture turned into ARGB8888 rows from the top. Opening reads the
// whole container once without decoding (a few milliseconds for a short clip)
// to count the pictures, so a clip cut short or damaged is refused before it
// plays rather than halfway through. Not thread-safe: one thread at a time.
class VideoFile {
 public:
  enum class Read { Picture, End, Error };

  // Null with `error` set when the file is missing, not a video, or damaged.
  static std::unique_ptr<VideoFile> Open(const std::string& path, std::string& error);
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  double framesPerSecond() const { return framesPerSecond_; }
  int frameCount() const { return frameCount_; }

  // Decodes the next picture into `pixels` (width * height values); End after
  // the last one, Error (with `error`) when the data cannot be decoded.
  Read Next(std::vector<std::uint32_t>& pixels, std::string& error);
  // Back to the first picture.
  bool Rewind(std::string& error);

 private:
  struct Codec;
  explicit VideoFile(std::unique_ptr<Codec> codec);

  std::unique_ptr<Codec> codec_;
  int width_ = 0;
  int height_ = 0;
  double framesPerSecond_ = 0.0;
  int frameCount_ = 0;
  bool draining_ = false;
};

}  // namespace engine
