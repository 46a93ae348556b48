#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>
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
// With AudioOutput::Device it opens the sound card through SDL's audio on a
// thread of its own: loading the audio driver's libraries, reaching the sound
// server and, where there is no card, shutting SDL's audio down again (up to
// 100 ms) are nothing the first frame needs. Until the device plays, and for
// good if none can be opened (logged as a warning), the output is silent. The
// silent output renders the mix on the main thread, in BeforeUpdate, for the
// frame's unscaled time (sound does not follow the time scale), and throws it
// away unless captured; so playback advances deterministically and a source
// behaves exactly as with sound. Either way, BeforeUpdate then brings every
// source up to date and calls the finished notifications.
class AudioSystem : public FrameParticipant {
 public:
  explicit AudioSystem(AudioOutput wanted);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current() { return Service<AudioSystem>::Get(); }

  // Where the mix goes, once the device has opened or failed to: waits for it.
  AudioOutput output();
  // Moves a silent system onto the sound card, if one opens; the mix goes on
  // from where it is. The program asks for it once its first frame is on
  // screen, so the card's start competes with nothing the player waits for.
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

  // Main thread: takes in the opening thread's result once it is done (or,
  // with `wait`, when it is done). True while the device plays the mix.
  bool DevicePlays(bool wait);
  void Register(AudioSource& source) { sources_.push_back(&source); }
  void Unregister(AudioSource& source);
  void RenderSilently(float seconds);
  void SyncSources();

  Mixer mixer_;
  // After the mixer: the device stops pulling from it before it goes. Written
  // by the opening thread, read on the main thread only after joining it.
  std::unique_ptr<AudioDevice> device_;
  std::string deviceError_;
  std::atomic<bool> openingDone_{false};
  std::thread opening_;
  std::vector<AudioSource*> sources_;
  double pendingFrames_ = 0.0;
  std::vector<float> buffer_;
  std::vector<float> capture_;
  bool capturing_ = false;
  ServiceScope<AudioSystem> scope_{*this};
};

}  // namespace engine
