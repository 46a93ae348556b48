#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Mixer;

// The sound card, opened through SDL's audio device in the clip format (SDL
// converts if the hardware wants another). SDL's audio thread pulls every
// buffer from the mixer. Initialises SDL's audio subsystem itself for as long
// as it is open. (The game mixes every voice itself, so it needs no mixing
// library and none of the codec libraries one would load at start-up.)
class AudioDevice {
 public:
  static constexpr int kBufferFrames = 1024;

  // nullptr and the reason when no device can be opened.
  static std::unique_ptr<AudioDevice> Open(Mixer& mixer, std::string& error);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  const std::string& driverName() const { return driver_; }

 private:
  AudioDevice(std::uint32_t id, std::string driver) : id_(id), driver_(std::move(driver)) {}
  static void Fill(void* mixer, std::uint8_t* stream, int bytes);

  std::uint32_t id_;
  std::string driver_;
};

}  // namespace engine
