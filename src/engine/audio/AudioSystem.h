#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/CoreRuntime.h"
#include "engine/core/Service.h"

namespace engine {

class AudioDevice;
class AudioSource;

enum class AudioOutput { Device, Silent };

// The game's sound: a mixer and where it goes. Installed as the running
// AudioSystem service while it lives; audio sources find it when they first play.
//
// With AudioOutput::Device it opens the sound card through SDL_mixer; if none
// can be opened it logs a warning and carries on as Silent. The silent output
// renders the mix on the main thread, in BeforeUpdate, for the frame's
// unscaled time (sound does not follow the time scale), and throws it away
// unless captured; so playback advances deterministically and a source
// behaves exactly as with sound. Either way, BeforeUpdate then brings every
// source up to date and calls the finished notifications.
class AudioSystem : public FrameParticipant {
 public:
  explicit AudioSystem(AudioOutput wanted);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current() { return Service<AudioSystem>::Get(); }

  AudioOutput output() const { return device_ ? AudioOutput::Device : AudioOutput::Silent; }
  // Moves a silent system onto the sound card, if one opens; the mix goes on
  // from where it is. Opening the card takes long (driver probing), so the
  // program does it once its first frame is on screen.
  void OpenDevice();
  Mixer& mixer() { return mixer_; }
  const Mixer& mixer() const { return mixer_; }

  void BeforeUpdate() override;

  // Silent output only: keeps what is rendered from now on (interleaved
  // clip-format frames), to check levels in tests and tools.
  void StartCapture();
  std::vector<float> TakeCapture();

 private:
  friend class AudioSource;

  void Register(AudioSource& source) { sources_.push_back(&source); }
  void Unregister(AudioSource& source);
  void RenderSilently(float seconds);
  void SyncSources();

  Mixer mixer_;
  // After the mixer: the device stops pulling from it before it goes.
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  double pendingFrames_ = 0.0;
  std::vector<float> buffer_;
  std::vector<float> capture_;
  bool capturing_ = false;
  ServiceScope<AudioSystem> scope_{*this};
};

}  // namespace engine
