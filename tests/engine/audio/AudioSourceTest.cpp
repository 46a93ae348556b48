/*
 * Drives sources through the silent output, where sound moves on only when a frame is stepped, so
 * positions and ends can be predicted to the frame. A test takes a source from the fixture, gives
 * it a clip of constant level, plays it and steps frames; it then checks the source's state, the
 * mixer's voice count, the captured mix or the log. Clip lengths are chosen as whole numbers of
 * 1/60 s frames. The last test builds a runtime without an audio system.
 */
#include <algorithm>
#include <cmath>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using engine::AudioSource;
using engine::Mixer;
using test_audio::Level;
using test_audio::SilentAudioTest;

namespace {

// Length in seconds of the step the fixture makes, used to turn frame counts into expected
// positions.
constexpr float kFrame = 1.0f / 60.0f;

struct VolumeCase {
  float set;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as "1.7 -> 1"
// instead of raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.set << " -> " << c.expected; }

class VolumeClampTest : public SilentAudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeClampTest, VolumeStaysWithinZeroAndOne) {
  AudioSource& source = Source();
  source.setVolume(GetParam().set);
  EXPECT_FLOAT_EQ(source.volume(), GetParam().expected);
}

// NaN compares false with both bounds, so a plain std::clamp would return it unchanged; the last
// case demands 0 for it.
INSTANTIATE_TEST_SUITE_P(Values, VolumeClampTest,
                         ::testing::Values(VolumeCase{-0.5f, 0.0f}, VolumeCase{0.0f, 0.0f}, VolumeCase{0.3f, 0.3f},
                                           VolumeCase{1.0f, 1.0f}, VolumeCase{1.7f, 1.0f},
                                           VolumeCase{std::nanf(""), 0.0f}));

TEST_F(SilentAudioTest, PlaybackAdvancesWithFramesAndStops) {
  AudioSource& source = Source();
  source.setClip(Level(0.1f, 0.5f));
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  Frames(15);
  EXPECT_TRUE(source.isPlaying());
  // 15 frames of 1/60 s make 0.25 s, half of the clip.
  EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  // A stopped voice fades out before it leaves the mixer, so one frame has to be rendered before
  // the voice count can be expected to be zero.
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(audio.mixer().ActiveVoices(), 0u);
}

TEST_F(SilentAudioTest, ClipEndsWhenItsDurationHasElapsed) {
  AudioSource& source = Source();
  source.setClip(Level(0.1f, 0.5f));
  int finishedAtFrame = -1;
  std::thread::id finishedOn;
  source.setOnFinished([&] {
    finishedAtFrame = static_cast<int>(runtime.clock().frameCount());
    finishedOn = std::this_thread::get_id();
  });
  source.Play();
  const int startFrame = static_cast<int>(runtime.clock().frameCount());
  // The clip lasts 0.5 s, which is 30 frames: it still plays after 29 and ends in the next one.
  Frames(29);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(finishedAtFrame, -1);
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(finishedAtFrame, startFrame + 30);
  // The callback must run on the thread that steps the frames, so game code can touch the scene
  // from it.
  EXPECT_EQ(finishedOn, std::this_thread::get_id());
  Frames(10);
  // A second call would store a later frame number, so the unchanged value shows that the end was
  // reported once.
  EXPECT_EQ(finishedAtFrame, startFrame + 30);
}

TEST_F(SilentAudioTest, LoopingClipWrapsItsTimeAndNeverFinishes) {
  AudioSource& source = Source();
  source.setClip(Level(0.1f, 0.25f));
  source.setLoop(true);
  bool finished = false;
  source.setOnFinished([&] { finished = true; });
  source.Play();
  Frames(20);
  EXPECT_TRUE(source.isPlaying());
  // 20 frames are 0.333 s; less one pass of 0.25 s, the position is 0.083 s.
  EXPECT_NEAR(source.time(), 20 * kFrame - 0.25f, 1e-4f);
  // Turning the loop off lets the current pass run out.
  source.setLoop(false);
  // About 0.167 s, or 10 frames, of the pass remain, so 15 frames take it past the end.
  Frames(15);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(finished);
}

TEST_F(SilentAudioTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
  AudioSource& source = Source();
  bool finished = false;
  source.setOnFinished([&] { finished = true; });
  source.PlayOneShot(Level(0.1f, 0.1f));
  source.PlayOneShot(Level(0.1f, 0.05f));
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.mixer().ActiveVoices(), 2u);
  // The clips last 6 and 3 frames. After 4 frames the longer one keeps isPlaying() true; after 6
  // both are over. The finished callback belongs to the main clip, so one-shots leave it alone.
  Frames(4);
  EXPECT_TRUE(source.isPlaying());
  Frames(2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(finished);
}

TEST_F(SilentAudioTest, OneShotLevelIsVolumeTimesScale) {
  AudioSource& source = Source();
  source.setVolume(0.5f);
  // Capture starts before the shot, so the buffer holds the mix from its first sample.
  audio.StartCapture();
  source.PlayOneShot(Level(0.75f, 1.0f), 0.5f);
  Frames(1);
  const std::vector<float> mix = audio.TakeCapture();
  ASSERT_FALSE(mix.empty());
  // 0.75 level times 0.5 volume times 0.5 scale gives 0.1875. Samples are interleaved in stereo,
  // so index 100 is the left side of frame 50.
  EXPECT_FLOAT_EQ(mix[100], 0.1875f);
}

TEST_F(SilentAudioTest, PerFrameVolumeChangesReachTheVoiceWithoutSteps) {
  AudioSource& source = Source();
  source.setClip(Level(0.5f, 5.0f));
  source.setVolume(0.0f);
  source.Play();
  audio.StartCapture();
  // A half-second fade-in the way the sound manager does it: a new volume every frame.
  for (int i = 1; i <= 30; ++i) {
    source.setVolume(static_cast<float>(i) / 30.0f);
    runtime.StepFrame();
  }
  // Three more frames let the last glide finish, so the final sample can be compared with the full
  // level.
  Frames(3);
  const std::vector<float> mix = audio.TakeCapture();
  // 33 steps of 735 sample frames (44100 / 60), with two channels each.
  ASSERT_EQ(mix.size(), 33u * 735u * 2u);
  float largestStep = 0.0f;
  // Going up by two compares left samples with left samples; neighbours in the buffer belong to
  // different channels.
  for (std::size_t i = 2; i < mix.size(); i += 2) largestStep = std::max(largestStep, std::abs(mix[i] - mix[i - 2]));
  // Setting each frame's level at once would jump 0.5 / 30 at every frame start.
  EXPECT_LT(largestStep, 0.5f / 30.0f / 10.0f);
  // Halfway through, the level is halfway up.
  EXPECT_NEAR(mix[mix.size() / 2], 0.5f * 16.5f / 30.0f, 0.03f);
  EXPECT_FLOAT_EQ(mix.back(), 0.5f);
}

TEST_F(SilentAudioTest, SoundIgnoresTheTimeScale) {
  AudioSource& source = Source();
  source.setClip(Level(0.1f, 1.0f));
  source.Play();
  // Scaled time stands still from here on, yet the position must reach 0.5 s in 30 frames.
  runtime.clock().setTimeScale(0.0f);
  Frames(30);
  EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
}

TEST_F(SilentAudioTest, SetTimeSeeksThePlayingClip) {
  AudioSource& source = Source();
  source.setClip(Level(0.1f, 2.0f));
  source.setTime(1.0f);
  // Seeking while nothing plays is ignored: the time stays 0 and Play() does not pick up the 1.0.
  EXPECT_EQ(source.time(), 0.0f);
  source.Play();
  source.setTime(1.5f);
  EXPECT_NEAR(source.time(), 1.5f, 1e-4f);
  // From 1.5 s the 2 s clip has 30 frames left, so it still plays after 29.
  Frames(29);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 1.5f + 29 * kFrame, 1e-4f);
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudioTest, ChangingTheClipStopsTheOldOne) {
  AudioSource& source = Source();
  source.setClip(Level(0.1f, 2.0f));
  source.Play();
  Frames(5);
  // The new clip has the same level and length but is another object. Setting it stops playback
  // and does not start the new one.
  source.setClip(Level(0.1f, 2.0f));
  EXPECT_FALSE(source.isPlaying());
  Frames(1);
  EXPECT_EQ(audio.mixer().ActiveVoices(), 0u);
}

TEST_F(SilentAudioTest, DisabledOrInactiveSourcesAreSilent) {
  AudioSource& source = Source();
  source.setClip(Level(0.1f, 2.0f));
  source.Play();
  // Deactivating the object stops the sound at once, without waiting for a frame.
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  engine::LogCapture log;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("disabled audio source"));
  source.gameObject().SetActive(true);
  // The object is active again, so the component's own switch is what refuses the one-shot here.
  source.setEnabled(false);
  source.PlayOneShot(Level(0.1f, 1.0f));
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudioTest, FinishedCallbackMayPlayTheNextClipOrDestroyTheSource) {
  AudioSource& first = Source("First");
  AudioSource& second = Source("Second");
  first.setClip(Level(0.1f, 0.1f));
  second.setClip(Level(0.1f, 0.1f));
  first.setOnFinished([&] { first.Play(); });
  second.setOnFinished([&] { runtime.scene().Destroy(second.gameObject()); });
  first.Play();
  second.Play();
  // Both clips last 6 frames, so the two callbacks run in the same step: one restarts its source,
  // the other destroys the object it was called for.
  Frames(6);
  EXPECT_TRUE(first.isPlaying());
  EXPECT_EQ(runtime.scene().FindObject("Second"), nullptr);
  // Two more lengths of the clip, so the restart has to work from a callback that itself came from
  // a restarted play.
  Frames(12);
  EXPECT_TRUE(first.isPlaying());
}

TEST_F(SilentAudioTest, RunningOutOfVoicesIsLogged) {
  AudioSource& source = Source();
  const auto clip = Level(0.0f, 1.0f);
  for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) source.PlayOneShot(clip);
  // Created after the slots are filled, so the message can only come from the one start too many.
  engine::LogCapture log;
  source.PlayOneShot(clip);
  EXPECT_TRUE(log.Contains("voices are busy"));
}

TEST_F(SilentAudioTest, SystemGoingFirstLeavesSourcesQuiet) {
  // Carries the source's address out of the block below. The scene owns the source, so it outlives
  // the inner system.
  std::unique_ptr<AudioSource*> kept;
  {
    engine::AudioSystem inner(engine::AudioOutput::Silent);
    AudioSource& source = Source("Inner");
    source.setClip(Level(0.1f, 1.0f));
    source.Play();
    kept = std::make_unique<AudioSource*>(&source);
  }
  AudioSource& source = **kept;
  EXPECT_FALSE(source.isPlaying());
  // These calls, and the destruction after them, reach a source whose system is gone, so they have
  // to manage without its mixer.
  source.setVolume(0.5f);
  source.Stop();
  runtime.scene().Destroy(source.gameObject());
  Frames(1);
}

TEST(AudioSourceWithoutSystemTest, PlayWarnsAndDoesNothing) {
  engine::CoreRuntime runtime;
  AudioSource& source = runtime.scene().CreateObject("Lonely").AddComponent<AudioSource>();
  source.setClip(Level(0.1f, 1.0f));
  engine::LogCapture log;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.Contains("without an audio system"));
}

}  // namespace
