/*
 * Plays clips through an output device while stepping a runtime, and watches source positions and
 * end callbacks to see that playback moves. Two tests ask for the device and skip when output()
 * reports none; the last makes the open fail and expects silent playback instead. The audio system
 * is added to the runtime before its sources are created and removed before it is destroyed, which
 * happens before the runtime goes.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

using engine::AudioOutput;
using engine::AudioSource;
using test_audio::Level;

namespace {

// Steps frames in real time until `done` holds or two seconds have passed.
template <class Done>
bool WaitFor(engine::CoreRuntime& runtime, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < deadline) {
    // Each pass steps 1/60 s of game time but sleeps for only about 5 ms, so the game can run
    // ahead of the device. The tests therefore wait for a condition instead of counting frames.
    runtime.StepFrame(1.0 / 60.0);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Runs against SDL's dummy audio driver, which pulls buffers in real time.
TEST(AudioDeviceTest, DevicePathPlaysAndReportsTheEnd) {
  engine::CoreRuntime runtime;
  engine::AudioSystem audio(AudioOutput::Device);
  if (audio.output() != AudioOutput::Device) GTEST_SKIP() << "no audio device here, not even SDL's dummy one";
  runtime.AddParticipant(audio);

  AudioSource& music = runtime.scene().CreateObject("Music").AddComponent<AudioSource>();
  music.setClip(Level(0.1f, 5.0f));
  music.setLoop(true);
  music.Play();
  EXPECT_TRUE(WaitFor(runtime, [&] { return music.time() > 0.05f; }));

  AudioSource& blip = runtime.scene().CreateObject("Blip").AddComponent<AudioSource>();
  blip.setClip(Level(0.1f, 0.05f));
  bool finished = false;
  blip.setOnFinished([&] { finished = true; });
  blip.Play();
  EXPECT_TRUE(WaitFor(runtime, [&] { return finished; }));
  EXPECT_FALSE(blip.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  runtime.RemoveParticipant(audio);
}

// The device opens beside the first frames; what plays meanwhile goes on through it.
TEST(AudioDeviceTest, MusicStartedWhileTheDeviceOpensPlaysOn) {
  engine::CoreRuntime runtime;
  engine::AudioSystem audio(AudioOutput::Device);
  runtime.AddParticipant(audio);
  AudioSource& music = runtime.scene().CreateObject("Music").AddComponent<AudioSource>();
  music.setClip(Level(0.1f, 5.0f));
  music.Play();
  runtime.StepFrame(1.0 / 60.0);
  // Taken after one frame, whether or not the device is open by then. The wait below asks for 0.05
  // s beyond this point, so playback has to carry on from here.
  const float early = music.time();
  if (audio.output() != AudioOutput::Device) GTEST_SKIP() << "no audio device here, not even SDL's dummy one";
  EXPECT_TRUE(WaitFor(runtime, [&] { return music.time() > early + 0.05f; }));
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  runtime.RemoveParticipant(audio);
}

TEST(AudioDeviceTest, WithoutADeviceTheGameGoesOnSilently) {
  // The override priority beats a driver chosen in the environment. The hint is reset once
  // output() has answered, so later tests in this process get their usual driver back.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  engine::LogCapture log;
  engine::CoreRuntime runtime;
  engine::AudioSystem audio(AudioOutput::Device);
  EXPECT_EQ(audio.output(), AudioOutput::Silent) << "once the device failed to open";
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  EXPECT_TRUE(log.Contains("no sound device"));

  runtime.AddParticipant(audio);
  AudioSource& source = runtime.scene().CreateObject("Speaker").AddComponent<AudioSource>();
  source.setClip(Level(0.1f, 1.0f));
  source.Play();
  for (int i = 0; i < 30; ++i) runtime.StepFrame();
  // 30 frames of 1/60 s make 0.5 s, half of the clip.
  EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
  runtime.RemoveParticipant(audio);
}

}  // namespace
