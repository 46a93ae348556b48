#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tinkerlight::movie {

// ffmpeg's command line started with an argument list (no shell, so no file
// name is ever read as a command), fed raw RGB24 pictures on its standard
// input, encoding them to WebM/VP9 with full colour (4:4:4), which keeps the
// pixel art's one-pixel details their own colour.
class EncoderPipe {
 public:
  EncoderPipe(std::string ffmpeg, std::string output, int width, int height, int fps);
  ~EncoderPipe();
  EncoderPipe(const EncoderPipe&) = delete;
  EncoderPipe& operator=(const EncoderPipe&) = delete;

  // False with `error` when ffmpeg cannot be started.
  bool Start(std::string& error);
  bool Write(const std::vector<std::uint8_t>& rgb, std::string& error);
  // Waits for ffmpeg; false with `error` when it did not end well.
  bool Finish(std::string& error);

 private:
  std::vector<std::string> Arguments() const;

  std::string ffmpeg_;
  std::string output_;
  int width_;
  int height_;
  int fps_;
  int input_ = -1;
  int pid_ = -1;
};

}  // namespace tinkerlight::movie
