/*
 * Steps a SoundManager frame by frame over a silent output and reads back channel states, voice
 * volumes, log lines and stored preferences. Music moves a channel from None through FadeIn to
 * Play, then through FadeOut back to None, while effects sound as one-shots on the effect channel
 * without touching that state. Expected music levels are the fade ratio times VolumeRate times the
 * volume step over 7, the ratio being frames stepped over kFadeFrames. Because levels depend on
 * frames, the number and place of the Frames calls is part of what each fade test checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "SoundTestSupport.h"
#include "game/system/SaveDataManager.h"

namespace sound_test {
namespace {

using BGM = SoundManager::BGM;
using SE = SoundManager::SE;

// One fade frame moves a full-level channel by 1/30, about 0.033, so this bound absorbs float
// rounding yet still catches a fade that is a single frame early or late.
constexpr float kManagerLevelTolerance = 1e-5f;

// The base constructor has already registered the audio system and created the save data when
// Build runs here. The parameterised suites below derive from this class, so they start with a
// built manager too.
class SoundManagerTest : public SoundFixture {
 protected:
  SoundManagerTest() { Build(); }
};

TEST_F(SoundManagerTest, ChannelsAreNumberedInOrderAndStartSilent) {
  for (int index = 0; index < SoundManager::kChannelCount; ++index) {
    EXPECT_EQ(Channel(index).Index(), index);
    EXPECT_EQ(Channel(index).CurrentState(), ChannelState::None);
    EXPECT_FALSE(Channel(index).IsPlaying());
  }
  // kChannelCount is one past the last channel. Both ends of the range answer null instead of
  // throwing.
  EXPECT_EQ(manager_->GetAudioSource(SoundManager::kChannelCount), nullptr);
  EXPECT_EQ(manager_->GetAudioSource(-1), nullptr);
  // The steps read 3 from the start, yet music still plays at its full VolumeRate until
  // SetBGMVolume is called, which is why the tests below see 1.0 after PlayToFull.
  EXPECT_EQ(manager_->GetBGMVolume(), 3);
  EXPECT_EQ(manager_->GetSEVolume(), 3);
}

TEST_F(SoundManagerTest, MusicChangeCrossFadesOverHalfASecond) {
  PlayToFull(BGM::Opening);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::Play);
  EXPECT_FLOAT_EQ(VolumeOf(0), 1.0f);

  manager_->PlayBGM(BGM::RepairEnd, true);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeOut);
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::FadeIn);
  // The loop stops at frame 29 because the states flip on frame 30, which is stepped separately
  // below. At frame 15 the rate is 0.5 and both channels stand at 0.5.
  for (int frame = 1; frame < kFadeFrames; ++frame) {
    Frames(1);
    const float rate = static_cast<float>(frame) / kFadeFrames;
    ASSERT_NEAR(VolumeOf(0), 1.0f - rate, kManagerLevelTolerance) << "frame " << frame;
    ASSERT_NEAR(VolumeOf(1), rate, kManagerLevelTolerance) << "frame " << frame;
    ASSERT_TRUE(Channel(0).IsPlaying()) << "the old music overlaps until its fade ends";
  }
  Frames(1);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::None);
  EXPECT_FALSE(Channel(0).IsPlaying());
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::Play);
  EXPECT_FLOAT_EQ(VolumeOf(1), 1.0f);
  EXPECT_TRUE(log_.Contains("Play BGMOpening"));
  EXPECT_TRUE(log_.Contains("Play BGMRepairEnd"));
}

TEST_F(SoundManagerTest, AChangeDuringAChangeFadesEachFromWhereItWas) {
  PlayToFull(BGM::Opening);
  manager_->PlayBGM(BGM::RepairEnd, true);
  // 12 of 30 frames put the incoming music at 12/30 = 0.4, the level from which its own fade-out
  // has to start.
  Frames(12);  // 0.2 s
  ASSERT_NEAR(VolumeOf(1), 0.4f, kManagerLevelTolerance);

  manager_->PlayBGM(BGM::SoloEnd, true);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeOut);
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::FadeOut);
  EXPECT_EQ(Channel(2).CurrentState(), ChannelState::FadeIn);
  Frames(1);
  // Channel 0 has now faded for 12 + 1 = 13 frames, giving about 0.567. Channel 1 has faded for
  // one frame from 0.4, giving about 0.387; a fade-out that assumed full level would jump up to
  // 0.967 instead.
  EXPECT_NEAR(VolumeOf(0), 1.0f - 13.0f / kFadeFrames, kManagerLevelTolerance) << "the first fade-out is not restarted";
  EXPECT_NEAR(VolumeOf(1), 0.4f * (1.0f - 1.0f / kFadeFrames), kManagerLevelTolerance);
  EXPECT_NEAR(VolumeOf(2), 1.0f / kFadeFrames, kManagerLevelTolerance);

  // 17 more frames complete channel 0's 30, while channel 1 has done only 18 of its own. The 12
  // frames after that finish channel 1's fade-out and channel 2's fade-in together.
  Frames(kFadeFrames - 13);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::None) << "ends on its own schedule";
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::FadeOut);
  Frames(12);
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::None);
  EXPECT_EQ(Channel(2).CurrentState(), ChannelState::Play);
}

TEST_F(SoundManagerTest, TheMixFollowsTheCrossFade) {
  // Opening sounds at 0.1, RepairEnd at 0.4; read at the end of each frame's mix.
  PlayToFull(BGM::Opening);
  audio_.StartCapture();
  Frames(2);
  manager_->PlayBGM(BGM::RepairEnd, true);
  Frames(15);
  // The last sample is the newest one, taken 15 frames into the fade. The mix climbs by (0.4 -
  // 0.1) / 30 = 0.01 a frame, so the 0.02 allowed below covers about two frames of lag around the
  // ideal 0.25.
  const float halfway = audio_.TakeCapture().back();
  // This runs 15 frames past the end of the fade, so the glide has settled before the second
  // capture and the tighter bound can hold.
  Frames(kFadeFrames);
  audio_.StartCapture();
  Frames(2);
  const float after = audio_.TakeCapture().back();
  // The mix trails the frame's gains by a frame and a 20 ms glide.
  EXPECT_NEAR(halfway, 0.1f * 0.5f + 0.4f * 0.5f, 0.02f) << "both pieces sound halfway through";
  EXPECT_NEAR(after, 0.4f, 1e-4f) << "only the new piece once the fade is over";
}

// Asking for the music already playing is not a no-op: it takes another channel and cross-fades
// like any other change. The clip name confirms that the second channel holds the same piece.
TEST_F(SoundManagerTest, ReplayingTheSameMusicStartsItAgainBesideItself) {
  PlayToFull(BGM::Opening);
  manager_->PlayBGM(BGM::Opening, true);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeOut);
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::FadeIn);
  EXPECT_EQ(Channel(1).gameObject().GetComponent<engine::AudioSource>()->clip()->name(), "Opening");
}

// expectedChannel is what PlayBGM returns, with -1 meaning that no channel could take the music.
// expectedErrors is how often the log line about running out of channels appears.
struct SearchCase {
  const char* name;
  bool effectSounding;
  int expectedChannel;
  std::size_t expectedErrors;
};

class ChannelSearchTest : public SoundManagerTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ChannelSearchTest, WithEveryMusicChannelBusyTheEffectChannelIsTheLastResort) {
  // Four changes within half a second keep channels 0-3 sounding.
  for (BGM bgm : {BGM::Opening, BGM::Game, BGM::SoloEnd, BGM::RepairEnd}) {
    // Four starts two frames apart span 8 frames, well inside the 30 of a fade-out, so the first
    // piece is still sounding when the search below runs.
    manager_->PlayBGM(bgm, true);
    Frames(2);
  }
  if (GetParam().effectSounding) manager_->PlaySE(SE::Click);
  for (int index = 0; index < SoundManager::kBgmChannelCount; ++index) ASSERT_TRUE(Channel(index).IsPlaying());

  // This overload takes a clip and returns the channel it chose, so the outcome of the search can
  // be checked directly.
  const int channel = manager_->PlayBGM(BgmList()[0].Clip, true, 0.5f, 1.0f);
  EXPECT_EQ(channel, GetParam().expectedChannel);
  EXPECT_EQ(log_.Count("足りまへん"), GetParam().expectedErrors);
  const ChannelState effectChannel = Channel(SoundManager::kSEChannel).CurrentState();
  // A sounding effect makes the effect channel busy although its state stays None, because effects
  // bypass the state machine. If the search looked at the state instead of IsPlaying, it would put
  // the music there.
  EXPECT_EQ(effectChannel, GetParam().effectSounding ? ChannelState::None : ChannelState::FadeIn);
}

// The lambda turns the case name into the test's suffix, which GoogleTest requires to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelSearchTest,
                         ::testing::Values(SearchCase{"EffectChannelIdle", false, SoundManager::kSEChannel, 0},
                                           SearchCase{"EffectSounding", true, -1, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// Four quick changes keep channels 0-3 sounding; the fifth piece lands on the effect channel.
TEST_F(SoundManagerTest, MusicOnTheEffectChannelFollowsTheMusicVolumeAndStopsAtTheNextChange) {
  for (BGM bgm : {BGM::Opening, BGM::SoloEnd, BGM::RepairEnd, BGM::Opening}) {
    manager_->PlayBGM(bgm, true);
    Frames(2);
  }
  manager_->PlayBGM(BGM::Game, true);  // VolumeRate 0.5
  // The piece on channel 3 starts fading out when the fifth one starts fading in, so 30 frames
  // finish both and one more leaves a margin. Channels 0-3 are then silent and the effect channel
  // has reached Play.
  Frames(kFadeFrames + 1);
  AudioSourceEx& effects = Channel(SoundManager::kSEChannel);
  ASSERT_EQ(effects.CurrentState(), ChannelState::Play);
  for (int index = 0; index < SoundManager::kBgmChannelCount; ++index) ASSERT_FALSE(Channel(index).IsPlaying());

  // The two steps differ so that a mix-up shows: the music step gives 0.5 × 2/7, about 0.143,
  // while the effect step would give 0.5.
  manager_->SetBGMVolume(2);
  manager_->SetSEVolume(7);
  EXPECT_NEAR(VolumeOf(SoundManager::kSEChannel), 0.5f * 2.0f / 7.0f, kManagerLevelTolerance) << "the music volume";
  manager_->PlaySE(SE::Button);  // VolumeRate 0.8
  EXPECT_NEAR(EffectVolumeOf(SoundManager::kSEChannel), 0.8f, kManagerLevelTolerance) << "the effect volume";
  EXPECT_NEAR(VolumeOf(SoundManager::kSEChannel), 0.5f * 2.0f / 7.0f, kManagerLevelTolerance) << "the music untouched";
  // Pausing has to reach the effect channel as well whenever it carries music, not just the
  // channels reserved for music.
  manager_->PauseBGM();
  EXPECT_FLOAT_EQ(VolumeOf(SoundManager::kSEChannel), 0.0f);
  manager_->ResumeBGM();

  manager_->PlayBGM(BGM::Opening, true);
  EXPECT_EQ(effects.CurrentState(), ChannelState::FadeOut);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeIn);
  // No frame has passed since the Button effect began, so after 5 frames its 0.2 s clip, 12 frames
  // long, is still sounding. After 30 more both the effect and the fade are over, and IsPlaying
  // can turn false.
  Frames(5);
  EXPECT_TRUE(effects.EffectVoice().isPlaying()) << "the fade-out leaves the effect alone";
  EXPECT_NEAR(EffectVolumeOf(SoundManager::kSEChannel), 0.8f, kManagerLevelTolerance);
  Frames(kFadeFrames);
  EXPECT_EQ(effects.CurrentState(), ChannelState::None);
  EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(SoundManagerTest, MusicThatEndsStaysInPlayAndFreesItsChannel) {
  PlayToFull(BGM::SoloEnd, false);  // 1 s long
  // PlayToFull used 30 of the clip's 60 frames, so 31 more step just past its end. The state
  // remains Play, so IsPlaying is what tells a free channel from a busy one.
  Frames(31);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::Play);
  EXPECT_FALSE(Channel(0).IsPlaying());
  EXPECT_FALSE(manager_->StopBGM(0, 0.5f)) << "a silent channel is not stopped";

  manager_->PlayBGM(BGM::Game, true);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeIn) << "the ended channel is taken first";
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::None);
}

TEST_F(SoundManagerTest, StopBGMReportsWhetherItStoppedAnything) {
  EXPECT_FALSE(manager_->StopBGM(0, 0.5f)) << "silent";
  EXPECT_FALSE(manager_->StopBGM(9, 0.5f)) << "no such channel";
  PlayToFull(BGM::Opening);
  EXPECT_TRUE(manager_->StopBGM(0, 0.5f));
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeOut);
  EXPECT_TRUE(manager_->StopBGM(0, 0.5f)) << "still sounding while it fades";
}

TEST_F(SoundManagerTest, EffectsAreOneShotsBesideEachOther) {
  manager_->PlaySE(SE::Click);
  manager_->PlaySE(SE::Door);
  const AudioSourceEx& effects = Channel(SoundManager::kSEChannel);
  EXPECT_EQ(effects.CurrentState(), ChannelState::None) << "the state machine is not involved";
  EXPECT_TRUE(effects.IsPlaying());
  EXPECT_EQ(audio_.mixer().ActiveVoices(), 2u) << "neither queued nor cut";
  EXPECT_TRUE(log_.Contains("Play SEClick"));
  EXPECT_TRUE(log_.Contains("Play SEDoor"));
  // 0.2 s is 12 frames; the thirteenth makes sure that both clips have run out.
  Frames(13);  // 0.2 s clips
  EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(SoundManagerTest, AValueWithoutAnEntryIsRefusedAndNothingChanges) {
  PlayToFull(BGM::Opening);
  // 4 is one past the last of the four BGM entries. The lookup has to fail before the running
  // music is faded out, or channel 0 would be in FadeOut below.
  EXPECT_THROW(manager_->PlayBGM(static_cast<BGM>(4), true), std::out_of_range);
  EXPECT_THROW(manager_->PlaySE(static_cast<SE>(-1)), std::out_of_range);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::Play);
  EXPECT_EQ(Channel(1).CurrentState(), ChannelState::None);
  EXPECT_FALSE(Channel(SoundManager::kSEChannel).IsPlaying());
  EXPECT_TRUE(log_.Contains("[Sound] no BGM entry for 4"));
}

// Steps 0..Max: the music at VolumeRate × step / 7, effects at VolumeRate × step / 7.
class VolumeStepTest : public SoundManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(VolumeStepTest, MusicLevelIsRateTimesStepOverSevenAndTheStepIsSaved) {
  const int step = GetParam();
  const float scale = static_cast<float>(step) / 7.0f;
  PlayToFull(BGM::Game);  // VolumeRate 0.5
  // The count is taken after PlayToFull so that flushes during its frames are left out of the
  // comparison.
  const int flushes = store_.flushes;
  manager_->SetBGMVolume(step);
  EXPECT_NEAR(VolumeOf(0), 0.5f * scale, kManagerLevelTolerance);
  EXPECT_EQ(manager_->GetBGMVolume(), step);
  // The default of -1 keeps a missing key apart from a stored step 0.
  EXPECT_EQ(store_.GetInt("REPAIR_BGM", -1), step);
  Frames(1);  // the step's saves are written at its end
  EXPECT_EQ(store_.flushes, flushes + 1);
  EXPECT_EQ(store_.unflushed, 0);
  EXPECT_TRUE(log_.Contains("[SAVE][BGM]REPAIR_BGM : " + std::to_string(step)));

  manager_->PlayBGM(BGM::Game, true);
  // Channel 0 is still sounding, even at step 0, so the new piece is on channel 1. Halfway through
  // its fade at step 7 the level is 0.5 × 0.5 × 1 = 0.25.
  Frames(15);
  EXPECT_NEAR(VolumeOf(1), 0.5f * 0.5f * scale, kManagerLevelTolerance) << "fade ratio × VolumeRate × scale";
}

TEST_P(VolumeStepTest, EffectLevelTakesTheNewStepWithTheNextEffect) {
  const int step = GetParam();
  const float scale = static_cast<float>(step) / 7.0f;
  manager_->PlaySE(SE::Click);
  const int flushes = store_.flushes;
  manager_->SetSEVolume(step);
  EXPECT_FLOAT_EQ(EffectVolumeOf(SoundManager::kSEChannel), 0.0f) << "the effect sounding falls silent at once";
  EXPECT_EQ(manager_->GetSEVolume(), step);
  EXPECT_EQ(store_.GetInt("REPAIR_SE", -1), step);
  Frames(1);  // the step's saves are written at its end
  EXPECT_EQ(store_.flushes, flushes + 1);
  EXPECT_TRUE(log_.Contains("[SAVE][SE]REPAIR_SE : " + std::to_string(step)));

  // The level read back follows the latest effect. At step 3, Button gives 0.8 × 3/7, about 0.343,
  // and Click then raises it to 3/7, about 0.429.
  manager_->PlaySE(SE::Button);  // VolumeRate 0.8
  EXPECT_NEAR(EffectVolumeOf(SoundManager::kSEChannel), 0.8f * scale, kManagerLevelTolerance);
  manager_->PlaySE(SE::Click);
  EXPECT_NEAR(EffectVolumeOf(SoundManager::kSEChannel), scale, kManagerLevelTolerance);
}

// Range leaves out its end value, so the + 1 is needed to include Max itself.
INSTANTIATE_TEST_SUITE_P(Steps, VolumeStepTest, ::testing::Range(0, SoundManager::Max + 1));

TEST_F(SoundManagerTest, StepZeroSilencesTheMusicWithoutStoppingIt) {
  PlayToFull(BGM::Opening);
  manager_->SetBGMVolume(0);
  // With the 30 frames of PlayToFull this makes 60, so the clip stands at 1.0 s. A manager that
  // stopped or paused the channel at step 0 would leave it near 0.5 s.
  Frames(30);
  EXPECT_FLOAT_EQ(VolumeOf(0), 0.0f);
  ASSERT_TRUE(Channel(0).IsPlaying());
  const float position = Channel(0).Time();
  EXPECT_NEAR(position, 1.0f, 1e-3f);
  manager_->SetBGMVolume(4);
  EXPECT_NEAR(VolumeOf(0), 4.0f / 7.0f, kManagerLevelTolerance);
  Frames(1);
  EXPECT_NEAR(Channel(0).Time(), position + 1.0f / 60.0f, 1e-3f) << "at the same playback position";
}

TEST_F(SoundManagerTest, PauseDuringAFadeInStaysSilentAndResumeUsesTheSavedStep) {
  manager_->SetBGMVolume(2);
  // Written after SetBGMVolume, which stores its own 2 under the same key. The manager's step and
  // the saved step now differ, so the level after ResumeBGM, 6/7 or 2/7, tells which one was used.
  store_.SetInt("REPAIR_BGM", 6);
  manager_->PlayBGM(BGM::Opening, true);
  Frames(10);
  manager_->PauseBGM();
  // The remaining 20 frames carry the fade to its end. The fade keeps running underneath, so a
  // frame that wrote its level without regard to the pause would make the music audible again.
  for (int frame = 10; frame < kFadeFrames; ++frame) {
    Frames(1);
    ASSERT_FLOAT_EQ(VolumeOf(0), 0.0f) << "frame " << frame;
  }
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::Play);
  EXPECT_TRUE(Channel(0).IsPlaying()) << "nothing is stopped";

  manager_->ResumeBGM();
  EXPECT_NEAR(VolumeOf(0), 6.0f / 7.0f, kManagerLevelTolerance) << "from the saved step";
  EXPECT_EQ(manager_->GetBGMVolume(), 2) << "the manager's own step is not touched";
}

TEST_F(SoundManagerTest, PauseDuringAFadeOutFadesOnFromSilence) {
  PlayToFull(BGM::Opening);
  manager_->StopBGM(0, 0.5f);
  Frames(10);
  manager_->PauseBGM();
  Frames(1);
  EXPECT_FLOAT_EQ(VolumeOf(0), 0.0f);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::FadeOut);
  // 10 + 1 + 19 frames make up the full 30: pausing silences the channel but neither shortens nor
  // extends its fade-out.
  Frames(kFadeFrames - 11);
  EXPECT_EQ(Channel(0).CurrentState(), ChannelState::None);
  EXPECT_FALSE(Channel(0).IsPlaying());
}

TEST_F(SoundManagerTest, SavedStepsApplyAsTheTitleFlowDoesIt) {
  auto& save = *App::scripts::System::SaveDataManager::I();
  EXPECT_EQ(save.GetBGM(), 5) << "fresh save data";
  // Stored directly, before the getter is called, to stand for a step saved earlier. The manager
  // itself starts at 3, so levels of 1/7 and 5/7 can only come from handing the saved steps over.
  store_.SetInt("REPAIR_SE", 1);
  manager_->SetSEVolume(save.GetSE());
  manager_->SetBGMVolume(save.GetBGM());
  manager_->PlayBGM(BGM::Opening, true);
  Frames(kFadeFrames);
  EXPECT_NEAR(VolumeOf(0), 5.0f / 7.0f, kManagerLevelTolerance);
  manager_->PlaySE(SE::Click);
  EXPECT_NEAR(EffectVolumeOf(SoundManager::kSEChannel), 1.0f / 7.0f, kManagerLevelTolerance);
  EXPECT_EQ(manager_->GetSEVolume(), 1);
  EXPECT_EQ(manager_->GetBGMVolume(), 5);
}

TEST_F(SoundManagerTest, WithoutSaveDataTheVolumeStillAppliesAndTheGapIsLogged) {
  // The object has to go before SetBGMVolume, so that the manager finds nothing to save to.
  // Resuming then falls back on the manager's own step.
  runtime_.scene().Destroy(*runtime_.scene().FindObject("SaveData"));
  PlayToFull(BGM::Opening);
  manager_->SetBGMVolume(3);
  EXPECT_NEAR(VolumeOf(0), 3.0f / 7.0f, kManagerLevelTolerance);
  EXPECT_FALSE(store_.HasKey("REPAIR_BGM"));
  EXPECT_TRUE(log_.Contains("[Sound] no SaveDataManager in the scene"));
  manager_->PauseBGM();
  manager_->ResumeBGM();
  EXPECT_NEAR(VolumeOf(0), 3.0f / 7.0f, kManagerLevelTolerance) << "the step it was given";
}

}  // namespace
}  // namespace sound_test
