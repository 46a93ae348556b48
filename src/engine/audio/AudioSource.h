#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace engine {

class AudioSystem;

// A voice on a scene object: one clip played (and perhaps looped) at a
// volume, plus any number of one-shots over it. What it reports (isPlaying,
// time) is refreshed by the running AudioSystem at the start of each frame,
// so every step of a frame sees the same answer with or without a device.
// Disabling the component or deactivating its object stops it.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Stops the clip that was playing (one-shots go on).
  void setClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  // Clamped to [0, 1]; scales the clip and the one-shots, gliding over a few
  // milliseconds so that a change every frame sounds smooth.
  float volume() const { return volume_; }
  void setVolume(float volume);

  // Plays the clip from its beginning, restarting it if it was playing.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Plays `clip` once at volume × volumeScale, without disturbing the clip.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

  // The clip or a one-shot is sounding.
  bool isPlaying() const { return voice_ != 0 || !oneShots_.empty(); }
  // Playback position of the clip in seconds; wraps when it loops, 0 when stopped.
  float time() const { return time_; }
  // Moves the playing clip to `seconds` (clamped to its length); ignored when stopped.
  void setTime(float seconds);

  // Called on the main thread, at the start of the frame after the clip
  // reached its end by itself (never for a looping clip or after Stop).
  void setOnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }

  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    VoiceId id;
    float scale;
  };

  // The running system, registering with it on first use; nullptr without one.
  AudioSystem* Connect(const char* action);
  void StopVoices();
  // Takes in what the mixer did since the last frame; returns whether the clip finished.
  bool Sync(const Mixer& mixer, const std::vector<VoiceId>& ended);
  void Disconnect();

  AudioSystem* system_ = nullptr;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  VoiceId voice_ = 0;
  float time_ = 0.0f;
  std::vector<OneShot> oneShots_;
  std::function<void()> onFinished_;
};

}  // namespace engine
