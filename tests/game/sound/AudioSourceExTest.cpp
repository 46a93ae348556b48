/*
 * Checks one sound channel frame by frame: its states None, FadeIn, Play and FadeOut, its volumes,
 * and the beat phase read from its position. Music runs through the state machine, and its volume
 * is the channel's scale times the piece's own level times the fade. Effects sound on a second
 * voice with a scale of their own and leave the state alone. Half a second of fade is kFadeFrames,
 * 30 frames of 1/60 s, so the expected volumes can be worked out for each frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "SoundTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/sound/BgmParam.h"

namespace sound_test {
namespace {

// Room for float rounding. The smallest fade step checked here is 0.3 / 30 = 0.01, so a fade that
// is one frame off still fails.
constexpr float kLevelTolerance = 1e-5f;

// One channel on its own object, as the manager's children are built.
class AudioSourceExTest : public SoundFixture {
 protected:
  // Music plays on the AudioSource beside the channel, so the tests can read its volume and clip
  // directly from voice_. The scene's object owns both components.
  AudioSourceExTest() {
    engine::GameObject& object = runtime_.scene().CreateObject("Channel");
    voice_ = &object.AddComponent<engine::AudioSource>();
    channel_ = &object.AddComponent<AudioSourceEx>();
  }

  void StartMusic(float volume = 1.0f) { channel_->PlayBgm(clip_, true, 0.5f, volume); }
  // Brings the channel into a state by the same calls a game would make. FadeIn is left 5 frames
  // into its 30, Play is reached on frame 30 exactly, and FadeOut is left with 10 frames gone and
  // 20 to go. None needs no call, as a new channel starts there.
  void Reach(ChannelState state) {
    if (state == ChannelState::None) return;
    StartMusic();
    Frames(state == ChannelState::FadeIn ? 5 : kFadeFrames);
    if (state != ChannelState::FadeOut) return;
    channel_->Stop(0.5f);
    Frames(10);
  }

  // The log test looks for this clip's name.
  std::shared_ptr<const engine::AudioClip> clip_ = Level(0.1f, 2.0f, "Tone");
  engine::AudioSource* voice_ = nullptr;
  AudioSourceEx* channel_ = nullptr;
};

// What a faded stop does from one starting state, and how many frames later the channel has to
// fall silent.
struct StopCase {
  ChannelState from;
  ChannelState afterStop;
  int framesToSilence;  // 0: already silent
};

// GoogleTest finds this by its name and argument type and prints the state instead of the raw
// bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* out) { *out << Brindle::Utility::ToString(c.from); }

class FadedStopTest : public AudioSourceExTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(FadedStopTest, StopWithAFadeStartsOneOnlyFromFadeInOrPlay) {
  Reach(GetParam().from);
  // For the FadeOut case this is the second stop, and it must neither restart nor lengthen the
  // fade.
  channel_->Stop(0.5f);
  EXPECT_EQ(channel_->CurrentState(), GetParam().afterStop);
  if (GetParam().framesToSilence == 0) return;
  // Runs to one frame before the end, so the single frame after it pins down exactly when the
  // channel goes silent.
  Frames(GetParam().framesToSilence - 1);
  EXPECT_EQ(channel_->CurrentState(), ChannelState::FadeOut);
  EXPECT_TRUE(channel_->IsPlaying());
  Frames(1);
  EXPECT_EQ(channel_->CurrentState(), ChannelState::None);
  EXPECT_FALSE(channel_->IsPlaying());
  EXPECT_EQ(voice_->clip(), nullptr) << "None clears the clip";
}

// A stop during the fade-in takes the full 30 frames too, although the music was only 5 frames up.
INSTANTIATE_TEST_SUITE_P(States, FadedStopTest,
                         ::testing::Values(StopCase{ChannelState::None, ChannelState::None, 0},
                                           StopCase{ChannelState::FadeIn, ChannelState::FadeOut, kFadeFrames},
                                           StopCase{ChannelState::Play, ChannelState::FadeOut, kFadeFrames},
                                           // the fade under way keeps its schedule: 10 of 30 frames are gone
                                           StopCase{ChannelState::FadeOut, ChannelState::FadeOut, kFadeFrames - 10}));

class CutStopTest : public AudioSourceExTest, public ::testing::WithParamInterface<ChannelState> {};

// Without a fade time no frame has to pass: state, sound and clip are checked right after the
// call. Stopping a channel already in None changes nothing.
TEST_P(CutStopTest, StopWithoutAFadeSilencesAtOnce) {
  Reach(GetParam());
  channel_->Stop();
  EXPECT_EQ(channel_->CurrentState(), ChannelState::None);
  EXPECT_FALSE(channel_->IsPlaying());
  EXPECT_EQ(voice_->clip(), nullptr);
}

// The last argument names each test after its state instead of its index. GoogleTest needs such
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(States, CutStopTest,
                         ::testing::Values(ChannelState::None, ChannelState::FadeIn, ChannelState::Play,
                                           ChannelState::FadeOut),
                         [](const auto& test) { return Brindle::Utility::ToString(test.param); });

TEST_F(AudioSourceExTest, FadeInIsLinearAndEndsInPlayOnTheFrameTheTimeIsUp) {
  EXPECT_EQ(channel_->PlayBgm(clip_, true, 0.5f, 0.6f), 0);
  EXPECT_FLOAT_EQ(voice_->volume(), 0.0f);
  EXPECT_TRUE(channel_->IsPlaying());
  // The volume after each frame is its share of 0.6, for example 0.3 after frame 15. ASSERT stops
  // at the first wrong frame instead of reporting all those after it.
  for (int frame = 1; frame < kFadeFrames; ++frame) {
    Frames(1);
    ASSERT_NEAR(voice_->volume(), 0.6f * static_cast<float>(frame) / kFadeFrames, kLevelTolerance);
    ASSERT_EQ(channel_->CurrentState(), ChannelState::FadeIn);
  }
  // Frame 30 must both reach the full level and change the state, with no extra frame in between.
  Frames(1);
  EXPECT_EQ(channel_->CurrentState(), ChannelState::Play);
  EXPECT_FLOAT_EQ(voice_->volume(), 0.6f);
  EXPECT_TRUE(log_.Contains("[StateMachine][Change][Brindle.SoundManager.Scripts.AudioSourceEx][None -> FadeIn]"));
  EXPECT_TRUE(log_.Contains("[StateMachine][Change][Brindle.SoundManager.Scripts.AudioSourceEx][FadeIn -> Play]"));
}

TEST_F(AudioSourceExTest, PlayingAgainDuringAFadeInRestartsClipAndFade) {
  StartMusic();
  Frames(10);
  EXPECT_NEAR(channel_->Time(), 10.0f / 60.0f, 1e-4f);
  StartMusic();
  EXPECT_EQ(channel_->Time(), 0.0f);
  // One frame after the restart the volume is 1/30. Had the old fade gone on, it would be 11/30.
  Frames(1);
  EXPECT_NEAR(voice_->volume(), 1.0f / kFadeFrames, kLevelTolerance);
  EXPECT_TRUE(log_.Contains("[FadeIn -> FadeIn]"));
}

TEST_F(AudioSourceExTest, FadeOutScalesTheLevelItStartedFrom) {
  StartMusic();
  Frames(12);  // 0.4 of the way up
  // The fade-out starts from 0.4, not from the full level, and still takes all 30 frames: after 15
  // of them 0.2 is left.
  channel_->Stop(0.5f);
  for (int frame = 1; frame < kFadeFrames; ++frame) {
    Frames(1);
    ASSERT_NEAR(voice_->volume(), 0.4f * (1.0f - static_cast<float>(frame) / kFadeFrames), kLevelTolerance);
  }
}

TEST_F(AudioSourceExTest, SetVolumeRescalesTheFullLevelAtOnceEvenMidFade) {
  StartMusic(0.5f);
  Frames(kFadeFrames);
  channel_->Stop(0.5f);
  Frames(15);
  ASSERT_NEAR(voice_->volume(), 0.25f, kLevelTolerance);
  // The level jumps to 0.5 * 0.6 = 0.3, above the 0.25 it had faded to. The next frame returns to
  // the fade's schedule with 0.3 as its start: 16 of 30 frames gone leave 0.14.
  channel_->SetVolume(0.6f);
  EXPECT_NEAR(voice_->volume(), 0.3f, kLevelTolerance) << "music level × scale, whatever the fade";
  Frames(1);
  EXPECT_NEAR(voice_->volume(), 0.3f * (1.0f - 16.0f / kFadeFrames), kLevelTolerance);
}

TEST_F(AudioSourceExTest, EffectsPlayAtScaleTimesRateOutsideTheStateMachine) {
  channel_->SetEffectVolume(0.5f);
  // The volume is 0.5 * 0.8 = 0.4. IsPlaying() counts the effect voice as well, so it is true
  // while the state is still None.
  channel_->PlaySE(clip_, 0.8f);
  EXPECT_NEAR(channel_->EffectVoice().volume(), 0.4f, kLevelTolerance);
  EXPECT_TRUE(channel_->IsPlaying());
  EXPECT_EQ(channel_->CurrentState(), ChannelState::None);
  EXPECT_EQ(voice_->clip(), nullptr) << "a one-shot, not the channel's clip";
}

// Music and effects on one channel: each keeps its own level, and the music's end leaves the effects be.
TEST_F(AudioSourceExTest, MusicAndEffectsOnOneChannelKeepApart) {
  channel_->SetVolume(0.5f);
  channel_->SetEffectVolume(0.25f);
  StartMusic(0.8f);
  Frames(kFadeFrames);
  channel_->PlaySE(clip_, 1.0f);
  // Music is at 0.5 * 0.8 = 0.4 and the effect at 0.25 * 1. Raising the music scale below must not
  // move the effect.
  EXPECT_NEAR(voice_->volume(), 0.4f, kLevelTolerance);
  EXPECT_NEAR(channel_->EffectVoice().volume(), 0.25f, kLevelTolerance);
  channel_->SetVolume(1.0f);
  EXPECT_NEAR(channel_->EffectVoice().volume(), 0.25f, kLevelTolerance);
  channel_->Stop();
  EXPECT_FALSE(voice_->isPlaying());
  EXPECT_TRUE(channel_->IsPlaying()) << "the effect sounds on";
}

TEST_F(AudioSourceExTest, LogNamesTheClipAndPositionOnlyWhilePlaying) {
  channel_->Log();
  EXPECT_FALSE(log_.Contains("sound : "));
  StartMusic();
  // 15 frames of 1/60 s put the position at the 0.25 the log line has to show.
  Frames(15);
  channel_->Log();
  EXPECT_TRUE(log_.Contains("sound : Tone : 0.25"));
}

// A tempo, the number of parts a beat is divided into, and the phase expected within the current
// part, from 0 up to but not including 1.
struct BeatCase {
  float bpm;
  float count;
  float expected;
};

class BeatRateTest : public AudioSourceExTest, public ::testing::WithParamInterface<BeatCase> {};

// The phase is the fraction left of seconds * bpm / 60 * count. At 120 bpm and count 3 that is
// 0.25 * 2 * 3 = 1.5, so 0.5; at count 4 it is 2, so 0.
TEST_P(BeatRateTest, IsThePhaseWithinTheSubdividedBeat) {
  StartMusic();
  Frames(15);  // 0.25 s into the clip
  const Assets::Brindle::SoundManager::Scripts::BgmParam beat(*channel_, GetParam().bpm);
  EXPECT_EQ(beat.Index(), channel_->Index());
  EXPECT_NEAR(beat.BeatRate(GetParam().count), GetParam().expected, 1e-4f);
}

// 0.25 s at 120 bpm is half a beat; at 90 bpm three eighths of one.
INSTANTIATE_TEST_SUITE_P(Beats, BeatRateTest,
                         ::testing::Values(BeatCase{120.0f, 1.0f, 0.5f}, BeatCase{120.0f, 3.0f, 0.5f},
                                           BeatCase{120.0f, 4.0f, 0.0f}, BeatCase{90.0f, 1.0f, 0.375f},
                                           BeatCase{90.0f, 2.0f, 0.75f}));

}  // namespace
}  // namespace sound_test
