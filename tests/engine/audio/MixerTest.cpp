/*
 * Exercises the mixer directly, without sources, a runtime or a device. Voices are started,
 * samples are pulled with Render, and the interleaved result is compared with arithmetic on
 * constant clips. Time passes only through the frames a test renders, and ends are picked up
 * afterwards with Collect.
 */
#include <algorithm>
#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/Mixer.h"

using engine::AudioClip;
using engine::Mixer;
using test_audio::Level;

namespace {

std::vector<float> Render(Mixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * AudioClip::kChannels);
  mixer.Render(out.data(), frames);
  return out;
}

float Left(const std::vector<float>& mix, std::size_t frame) { return mix[frame * AudioClip::kChannels]; }

TEST(MixerTest, VoicesAddUpAndTheSumIsClipped) {
  Mixer mixer;
  mixer.Start(Level(0.25f, 1.0f), 1.0f, false);
  const engine::VoiceId loud = mixer.Start(Level(0.5f, 1.0f), 0.5f, false);
  // 0.25 * 1 plus 0.5 * 0.5 gives 0.5. The full-level voice added next brings the sum to 1.5,
  // which is cut to 1.
  EXPECT_FLOAT_EQ(Left(Render(mixer, 10), 5), 0.5f);
  mixer.Start(Level(1.0f, 1.0f), 1.0f, false);
  EXPECT_FLOAT_EQ(Left(Render(mixer, 10), 5), 1.0f);
  // Two renders of 10 frames have moved it 20 frames on.
  EXPECT_EQ(mixer.StatusOf(loud).frame, 20u);
}

TEST(MixerTest, GainGlidesInAStraightLine) {
  Mixer mixer;
  const engine::VoiceId id = mixer.Start(Level(0.5f, 1.0f), 0.0f, false);
  mixer.SetGain(id, 1.0f);
  const auto mix = Render(mixer, std::size_t{Mixer::kGainRampFrames} * 2);
  // Half of the ramp means gain 0.5 on a 0.5 level, so 0.25.
  EXPECT_NEAR(Left(mix, Mixer::kGainRampFrames / 2), 0.25f, 0.005f);
  EXPECT_FLOAT_EQ(Left(mix, Mixer::kGainRampFrames + 10), 0.5f);
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < mix.size() / 2; ++i) largestStep = std::max(largestStep, Left(mix, i) - Left(mix, i - 1));
  // An even glide rises by 0.5 / kGainRampFrames per frame; the limit is twice that, so a jump
  // fails.
  EXPECT_LT(largestStep, 1.0f / Mixer::kGainRampFrames);
}

TEST(MixerTest, StopFadesOutQuicklyAndIsNotAnEnd) {
  Mixer mixer;
  const engine::VoiceId id = mixer.Start(Level(1.0f, 1.0f), 1.0f, false);
  Render(mixer, 10);
  mixer.Stop(id);
  // The status changes at once, although the voice is still heard while it fades.
  EXPECT_FALSE(mixer.StatusOf(id).playing);
  const auto tail = Render(mixer, std::size_t{Mixer::kStopFrames} * 2);
  EXPECT_GT(Left(tail, 0), 0.9f);
  EXPECT_LT(Left(tail, Mixer::kStopFrames / 2), 0.6f);
  EXPECT_EQ(Left(tail, Mixer::kStopFrames + 1), 0.0f);
  // Collect reports clips that ran out, so a stopped voice must not appear.
  EXPECT_TRUE(mixer.Collect().empty());
  EXPECT_EQ(mixer.ActiveVoices(), 0u);
}

TEST(MixerTest, ClipEndIsReportedOnceAndLoopsWrapExactly) {
  Mixer mixer;
  const engine::VoiceId once = mixer.Start(Level(0.1f, 0.01f), 1.0f, false);
  const engine::VoiceId looped = mixer.Start(Level(0.1f, 0.01f), 1.0f, true);
  // The same product and truncation as in Level(), so the count matches the clip to the frame.
  const std::size_t length = static_cast<std::size_t>(0.01f * AudioClip::kSampleRate);
  Render(mixer, length + 7);
  const auto ended = mixer.Collect();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0], once);
  EXPECT_TRUE(mixer.Collect().empty());
  // The loop carries the 7 surplus frames into its next pass instead of restarting at the buffer's
  // edge.
  EXPECT_EQ(mixer.StatusOf(looped).frame, 7u);
}

TEST(MixerTest, EveryVoiceSlotCanBeUsedAndThenStartsFail) {
  Mixer mixer;
  const auto clip = Level(0.0f, 1.0f);
  for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_NE(mixer.Start(clip, 1.0f, false), 0u);
  // Id 0 stands for a start that failed, so a running voice never has it.
  EXPECT_EQ(mixer.Start(clip, 1.0f, false), 0u);
  EXPECT_EQ(mixer.Start(nullptr, 1.0f, false), 0u);
}

TEST(MixerTest, AMonoClipSoundsOnBothSides) {
  Mixer mixer;
  const std::vector<float> ramp = {0.25f, -0.5f, 0.75f};
  mixer.Start(AudioClip::FromSamples("mono", ramp, AudioClip::kSampleRate, 1).clip, 1.0f, false);
  const auto mix = Render(mixer, 4);
  // Three mono frames fill six samples, each value twice; the fourth frame lies past the end and
  // is silent.
  EXPECT_EQ(mix, (std::vector<float>{0.25f, 0.25f, -0.5f, -0.5f, 0.75f, 0.75f, 0.0f, 0.0f}));
}

TEST(MixerTest, EmptyLoopingClipEndsInsteadOfSpinning) {
  Mixer mixer;
  // With no frames, wrapping back to the start makes no progress, so looping has to give way to an
  // end.
  mixer.Start(Level(0.5f, 0.0f), 1.0f, true);
  Render(mixer, 100);
  EXPECT_EQ(mixer.Collect().size(), 1u);
}

}  // namespace
