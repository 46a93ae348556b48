/*
 * Makes clips from small WAV files in a temporary directory or from samples in memory, then checks
 * their layout and values. The expectations rest on one clip format: 16-bit samples at 44100 Hz,
 * with the channel count kept. A result that converts to true carries a clip; a failed one carries
 * an error text instead.
 */
#include <fstream>
#include <string_view>

#include "AudioTestSupport.h"
#include "TempDir.h"
#include "engine/core/Log.h"

using engine::AudioClip;
using test_audio::WriteWav;
using testing_support::TempDir;

namespace {

TEST(AudioClipTest, LoadsWavAndConvertsToTheClipFormat) {
  TempDir dir;
  const auto path = dir.path() / "chime.wav";
  // Half a second of mono at 22050 Hz, at half scale.
  WriteWav(path, std::vector<std::int16_t>(11025, 16384), 22050, 1);
  const AudioClip::Result loaded = AudioClip::LoadWav(path);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(loaded.clip->name(), "chime");
  EXPECT_EQ(loaded.clip->channels(), 1) << "mono stays mono; the mixer plays it on both sides";
  // Going from 22050 to 44100 Hz doubles the 11025 frames, while the duration stays at half a
  // second.
  EXPECT_EQ(loaded.clip->frames(), 22050u);
  EXPECT_NEAR(loaded.clip->duration(), 0.5f, 1e-4f);
  EXPECT_EQ(loaded.clip->memoryBytes(), 22050u * 2u) << "16 bits a sample";
  // The tolerance of 160 is about one percent of the value, which leaves room for resampling.
  EXPECT_NEAR(loaded.clip->samples()[2000], 16384, 160);
}

TEST(AudioClipTest, StereoAtTheClipRateIsKeptAsIs) {
  TempDir dir;
  const auto path = dir.path() / "pan.wav";
  std::vector<std::int16_t> samples;
  // The two channels get different values, so swapping or mixing them would break the comparison
  // below. The 200 samples make 100 frames.
  for (int i = 0; i < 100; ++i) {
    samples.push_back(8192);
    samples.push_back(-16384);
  }
  WriteWav(path, samples, 44100, 2);
  const AudioClip::Result loaded = AudioClip::LoadWav(path);
  ASSERT_TRUE(loaded) << loaded.error;
  ASSERT_EQ(loaded.clip->frames(), 100u);
  EXPECT_EQ(loaded.clip->channels(), 2);
  EXPECT_EQ(loaded.clip->samples(), samples);
}

TEST(AudioClipTest, BadFilesGiveAnErrorNamingTheFile) {
  TempDir dir;
  const auto garbage = dir.path() / "broken.wav";
  std::ofstream(garbage) << "this is not a sound";
  const auto truncated = dir.path() / "cut.wav";
  // A header that stops inside its format chunk: the size bytes include NULs.
  constexpr std::string_view kCutHeader("RIFF\x10\0\0\0WAVEfmt ", 16);
  std::ofstream(truncated, std::ios::binary) << kCutHeader;
  const auto noData = dir.path() / "nodata.wav";
  WriteWav(noData, {}, 44100, 1);
  std::filesystem::resize_file(noData, 36);  // the header without its "data" chunk
  // Both loaders must refuse these files at once; a streamed clip may not put the error off until
  // it is played.
  for (const auto load : {&AudioClip::LoadWav, &AudioClip::StreamWav}) {
    for (const auto& path : {garbage, truncated, noData, dir.path() / "missing.wav"}) {
      // A new capture for each file, so a path found in the log comes from this very load.
      engine::LogCapture log;
      const AudioClip::Result loaded = load(path);
      EXPECT_FALSE(loaded);
      EXPECT_EQ(loaded.clip, nullptr);
      EXPECT_NE(loaded.error.find(path.string()), std::string::npos) << loaded.error;
      EXPECT_TRUE(log.Contains(path.string()));
    }
  }
}

TEST(AudioClipTest, SynthesisedSamplesAreResampledToTheClipRate) {
  std::vector<float> tone(8000, 0.25f);  // one second of mono at 8 kHz
  const AudioClip::Result made = AudioClip::FromSamples("beep", tone, 8000, 1);
  ASSERT_TRUE(made) << made.error;
  EXPECT_EQ(made.clip->name(), "beep");
  EXPECT_NEAR(made.clip->duration(), 1.0f, 1e-3f);
  // 0.25 of the 16-bit full scale of 32768 is 8192. The sample is taken from the middle, away from
  // the edges of the resampled tone.
  EXPECT_NEAR(made.clip->samples()[made.clip->samples().size() / 2], 8192, 80);
}

// A rate of zero, no channels and 40 channels are each refused with an error result. The message
// must quote the clip's name, as there is no file path to point to.
TEST(AudioClipTest, ImpossibleSampleLayoutsAreRejected) {
  const std::vector<float> samples(100, 0.0f);
  EXPECT_FALSE(AudioClip::FromSamples("a", samples, 0, 1));
  EXPECT_FALSE(AudioClip::FromSamples("b", samples, 44100, 0));
  const AudioClip::Result tooMany = AudioClip::FromSamples("c", samples, 44100, 40);
  EXPECT_FALSE(tooMany);
  EXPECT_NE(tooMany.error.find("\"c\""), std::string::npos);
}

// Having no samples is not an error, provided the rate and channel count are valid: the clip
// exists, with zero frames and a duration of exactly zero.
TEST(AudioClipTest, NoSamplesMakeAnEmptyClip) {
  const AudioClip::Result empty = AudioClip::FromSamples("silence", {}, 44100, 2);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty.clip->frames(), 0u);
  EXPECT_EQ(empty.clip->duration(), 0.0f);
}

}  // namespace
