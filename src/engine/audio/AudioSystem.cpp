/*
 * Runs the mix either through a device opened on its own thread or silently on the main thread.
 * Each BeforeUpdate first checks whether the device has taken over, renders silently if not, and
 * then syncs the sources and runs their callbacks. The opening thread's results are read only
 * after it is joined.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(AudioOutput wanted) {
  if (wanted == AudioOutput::Silent) {
    Log::Info("[Audio] silent output");
    return;
  }
  OpenDevice();
}

void AudioSystem::OpenDevice() {
  if (opening_.joinable() || device_) return;
  opening_ = std::thread([this] {
    device_ = AudioDevice::Open(mixer_, deviceError_);
    // SDL keeps its error text per thread; a thread it did not start must free it.
    SDL_TLSCleanup();
    // Stored last, and paired with the acquire load in DevicePlays: once the flag is seen the
    // thread has nothing left to do but return, so joining it does not hold up a frame.
    openingDone_.store(true, std::memory_order_release);
  });
}

AudioSystem::~AudioSystem() {
  // The order matters: the thread writes device_ and uses the mixer, so it is joined first.
  // Closing the device then ends the pulls from the mixer, and the sources drop their pointers to
  // this system last.
  if (opening_.joinable()) opening_.join();
  device_.reset();
  for (AudioSource* source : sources_) source->Disconnect();
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

AudioOutput AudioSystem::output() { return DevicePlays(true) ? AudioOutput::Device : AudioOutput::Silent; }

bool AudioSystem::DevicePlays(bool wait) {
  if (opening_.joinable() && (wait || openingDone_.load(std::memory_order_acquire))) {
    opening_.join();
    if (device_) {
      Log::Infof("[Audio] playing through the \"{}\" audio driver", device_->driverName());
    } else {
      Log::Warnf("[Audio] no sound device ({}); the game plays silently", deviceError_);
    }
  }
  // While the thread is unjoined the first test fails, so device_ is not read as it is being
  // written.
  return !opening_.joinable() && device_ != nullptr;
}

void AudioSystem::BeforeUpdate() {
  // In the frame the device starts, both may mix: a few milliseconds skipped, once.
  if (!DevicePlays(false)) RenderSilently(Time::unscaledDeltaTime());
  SyncSources();
}

void AudioSystem::RenderSilently(float seconds) {
  // The fraction of a frame is carried over, or sound would lag behind the clock. At 144 updates a
  // second each is worth 306.25 frames: three render 306 and the fourth 307.
  pendingFrames_ += static_cast<double>(std::max(0.0f, seconds)) * AudioClip::kSampleRate;
  const double whole = std::floor(pendingFrames_);
  pendingFrames_ -= whole;
  const auto frames = static_cast<std::size_t>(whole);
  buffer_.resize(frames * AudioClip::kChannels);
  mixer_.Render(buffer_.data(), frames);
  if (capturing_) capture_.insert(capture_.end(), buffer_.begin(), buffer_.end());
}

void AudioSystem::SyncSources() {
  // Collected once and shared by all sources, each of which looks for its own ids in the list.
  const std::vector<VoiceId> ended = mixer_.Collect();
  std::vector<WeakRef<AudioSource>> finished;
  for (AudioSource* source : sources_) {
    if (source->Sync(mixer_, ended)) finished.push_back(source->weakRef(source));
  }
  // Notifications last: they may play, stop or destroy sources.
  for (const WeakRef<AudioSource>& source : finished) {
    // An earlier callback may have destroyed this source; the weak reference tells.
    if (!source) continue;
    // A copy, so the callback may replace itself.
    const std::function<void()> callback = source->onFinished_;
    if (callback) callback();
  }
}

void AudioSystem::StartCapture() {
  capture_.clear();
  capturing_ = true;
}

std::vector<float> AudioSystem::TakeCapture() {
  capturing_ = false;
  // What the move leaves in capture_ does not matter, as StartCapture clears it.
  return std::move(capture_);
}

}  // namespace engine
