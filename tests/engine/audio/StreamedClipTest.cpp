/*
 * Checks that a clip streamed from its file plays exactly like the same clip held in memory, and
 * what happens when the file has another rate, is shorter than its header says, or shrinks or
 * vanishes after the clip was made. The tests write a WAV into a temporary folder, open it with
 * StreamWav and, where playback matters, pull the sound out of a Mixer by hand. A file missing at
 * the start is logged by Start, while one that fails during playback is logged by Collect.
 */
#include <filesystem>

#include "AudioTestSupport.h"
#include "TempDir.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

using engine::AudioClip;
using engine::ClipReader;
using engine::Mixer;
using test_audio::WriteWav;
using testing_support::TempDir;

namespace {

// Every sample different, so a frame read from the wrong place shows.
std::vector<std::int16_t> Numbered(std::size_t count) {
  std::vector<std::int16_t> samples(count);
  // The values run from -15000 to 15010, which fits 16 bits, and repeat only after 30011 samples.
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(static_cast<int>(i % 30011) - 15000);
  return samples;
}

std::vector<float> RenderStream(Mixer& mixer, std::size_t frames) {
  // One float per channel and frame, interleaved: frame f begins at index f * kChannels, also for
  // a mono clip.
  std::vector<float> out(frames * AudioClip::kChannels);
  mixer.Render(out.data(), frames);
  return out;
}

// The same file loaded whole and streamed, played side by side.
class StreamedClipTest : public ::testing::TestWithParam<int> {
 protected:
  // The parameter is the channel count, so a stereo file needs two samples for each frame.
  std::filesystem::path Write(std::size_t frames) {
    auto path = dir.path() / "music.wav";
    WriteWav(path, Numbered(frames * static_cast<std::size_t>(GetParam())), AudioClip::kSampleRate, GetParam());
    return path;
  }

  TempDir dir;
};

TEST_P(StreamedClipTest, PlaysSampleForSampleLikeTheClipInMemory) {
  // Two and a half blocks, so reads cross block boundaries and the last one is short.
  const auto path = Write(ClipReader::kBlockFrames * 5 / 2);
  const AudioClip::Result streamed = AudioClip::StreamWav(path);
  const AudioClip::Result loaded = AudioClip::LoadWav(path);
  ASSERT_TRUE(streamed) << streamed.error;
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_TRUE(streamed.clip->stream().has_value());
  // No bytes in memory proves that the samples stayed in the file.
  EXPECT_EQ(streamed.clip->memoryBytes(), 0u);
  EXPECT_EQ(streamed.clip->name(), "music");
  EXPECT_EQ(streamed.clip->frames(), loaded.clip->frames());
  EXPECT_EQ(streamed.clip->channels(), GetParam());

  for (const bool loop : {false, true}) {
    Mixer fromFile;
    Mixer fromMemory;
    const engine::VoiceId a = fromFile.Start(streamed.clip, 1.0f, loop);
    const engine::VoiceId b = fromMemory.Start(loaded.clip, 1.0f, loop);
    // Odd-sized buffers, past the end (and round again when looping), with a jump back in between.
    for (const std::size_t frames : {1000u, 7777u, 12345u, 9000u}) {
      // Exact equality of floats is intended: both mixers do the same arithmetic, so any
      // difference comes from the samples read.
      ASSERT_EQ(RenderStream(fromFile, frames), RenderStream(fromMemory, frames))
          << "loop " << loop << " buffer " << frames;
    }
    // Frame 100 lies behind what was already played, so the stream has to go back in the file and
    // drop what it had read ahead.
    fromFile.Seek(a, 100);
    fromMemory.Seek(b, 100);
    ASSERT_EQ(RenderStream(fromFile, 20000), RenderStream(fromMemory, 20000)) << "after a seek, loop " << loop;
    EXPECT_EQ(fromFile.Collect(), fromMemory.Collect());
  }
}

INSTANTIATE_TEST_SUITE_P(Channels, StreamedClipTest, ::testing::Values(1, 2));

TEST(StreamedClipFileTest, AFileInAnotherFormatIsHeldInMemoryWithAWarning) {
  TempDir dir;
  const auto path = dir.path() / "slow.wav";
  WriteWav(path, std::vector<std::int16_t>(2205, 1000), 22050, 1);
  engine::LogCapture log;
  const AudioClip::Result clip = AudioClip::StreamWav(path);
  ASSERT_TRUE(clip) << clip.error;
  EXPECT_FALSE(clip.clip->stream().has_value());
  // 2205 frames at 22050 Hz last 0.1 s, which is 4410 frames at 44100 Hz: the clip was resampled
  // on loading.
  EXPECT_EQ(clip.clip->frames(), 4410u);
  EXPECT_TRUE(log.Contains("[Audio] sound \"" + path.string() + "\" is 22050 Hz, not 44100; it is held in memory"));
}

TEST(StreamedClipFileTest, ADataChunkLongerThanTheFileStreamsWhatIsThere) {
  TempDir dir;
  const auto path = dir.path() / "cut.wav";
  WriteWav(path, Numbered(1000), AudioClip::kSampleRate, 1);
  // Keeps the 44 header bytes and 600 mono samples of 2 bytes, while the header still announces
  // 1000.
  std::filesystem::resize_file(path, 44 + 2 * 600);
  const AudioClip::Result clip = AudioClip::StreamWav(path);
  ASSERT_TRUE(clip) << clip.error;
  EXPECT_EQ(clip.clip->frames(), 600u);
}

TEST(StreamedClipFileTest, AFileCutShortWhilePlayingEndsThePieceAndIsReported) {
  TempDir dir;
  const auto path = dir.path() / "music.wav";
  WriteWav(path, Numbered(ClipReader::kBlockFrames * 3), AudioClip::kSampleRate, 1);
  const AudioClip::Result clip = AudioClip::StreamWav(path);
  ASSERT_TRUE(clip) << clip.error;
  Mixer mixer;
  const engine::VoiceId id = mixer.Start(clip.clip, 1.0f, true);
  // Cut after Start, leaving one full block and 100 frames of the next, so the failure comes in
  // the middle of a block.
  std::filesystem::resize_file(path, 44 + 2 * (ClipReader::kBlockFrames + 100));
  const auto mix = RenderStream(mixer, ClipReader::kBlockFrames * 2);
  // Index 2 * f is the first channel of frame f. Frame kBlockFrames + 99 is the last one the file
  // still holds; the next must be silent.
  EXPECT_NE(mix[2 * (ClipReader::kBlockFrames + 99)], 0.0f) << "what the file still holds is played";
  EXPECT_EQ(mix[2 * (ClipReader::kBlockFrames + 100)], 0.0f);
  // Capturing starts only after rendering, so the message has to come from Collect. Its 0.19 s is
  // kBlockFrames + 100 frames at 44100 Hz, rounded.
  engine::LogCapture log;
  EXPECT_EQ(mixer.Collect(), std::vector<engine::VoiceId>{id});
  EXPECT_TRUE(log.Contains("[Audio] \"" + path.string() + "\" could not be read past 0.19 s; \"music\" stopped there"));
}

TEST(StreamedClipFileTest, AFileGoneBeforeItPlaysIsSilenceAndNamed) {
  TempDir dir;
  const auto path = dir.path() / "music.wav";
  WriteWav(path, Numbered(1000), AudioClip::kSampleRate, 1);
  const AudioClip::Result clip = AudioClip::StreamWav(path);
  ASSERT_TRUE(clip) << clip.error;
  // StreamWav has succeeded by now, so it is Start that finds the file gone.
  std::filesystem::remove(path);
  engine::LogCapture log;
  Mixer mixer;
  const engine::VoiceId id = mixer.Start(clip.clip, 1.0f, true);
  EXPECT_TRUE(log.Contains("[Audio] cannot open \"" + path.string() + "\" to play \"music\""));
  const auto mix = RenderStream(mixer, 100);
  EXPECT_EQ(mix[0], 0.0f);
  // Start still hands out an id, and the voice is collected as ended although it was set to loop.
  EXPECT_EQ(mixer.Collect(), std::vector<engine::VoiceId>{id});
}

}  // namespace
