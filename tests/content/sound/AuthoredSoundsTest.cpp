#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "TempDir.h"
#include "synth/Duration.h"
#include "synth/Levels.h"
#include "synth/Renderer.h"
#include "synth/SampleRate.h"
#include "synth/ScoreReader.h"
#include "synth/WavWriter.h"

// Checks the game's own music and sound effects, as the build renders them.
namespace {

struct Sound {
  const char* name;
  synth::ScoreKind kind;
  bool loop;
};

void PrintTo(const Sound& sound, std::ostream* out) { *out << sound.name; }

// The game's BGM list and its SE list, in their order.
const std::vector<Sound> kMusic = {{"Opening", synth::ScoreKind::Music, true},
                                   {"Game", synth::ScoreKind::Music, true},
                                   {"SoloEnd", synth::ScoreKind::Music, false},
                                   {"RepairEnd", synth::ScoreKind::Music, false}};
const std::vector<Sound> kEffects = {
    {"Button", synth::ScoreKind::Effect, false},     {"Click", synth::ScoreKind::Effect, false},
    {"Solve", synth::ScoreKind::Effect, false},      {"CommandDel", synth::ScoreKind::Effect, false},
    {"CommandAdd", synth::ScoreKind::Effect, false}, {"CommandStp", synth::ScoreKind::Effect, false},
    {"CommandChg", synth::ScoreKind::Effect, false}, {"CommandMov", synth::ScoreKind::Effect, false},
    {"Door", synth::ScoreKind::Effect, false},       {"MakeBug", synth::ScoreKind::Effect, false},
    {"NoCommand", synth::ScoreKind::Effect, false}};

std::string NameOf(const testing::TestParamInfo<Sound>& tested) { return tested.param.name; }

std::filesystem::path SoundFolder() { return testing_support::SourceDir() / "content" / "sound"; }

synth::Score Load(const std::string& name) { return synth::LoadScore(SoundFolder() / (name + ".score")); }

// What the WAV file holds: the samples after rounding to 16 bits.
std::vector<float> AsWritten(const std::vector<float>& samples) {
  std::vector<float> written;
  for (const std::int16_t value : synth::ToPcm16(samples)) written.push_back(static_cast<float>(value) / 32768.0F);
  return written;
}

constexpr double kHighestPeakDb = -0.5;
constexpr double kMostLimited = 0.005;  // share of samples the limiter may bend before it sounds squashed
constexpr double kLongestEffect = 1.5;  // seconds
constexpr double kShortestGameLoop = 45.0;
constexpr double kLargestOffset = 0.005;  // of full scale

class AuthoredSoundTest : public testing::TestWithParam<Sound> {};

TEST_P(AuthoredSoundTest, RendersCleanly) {
  const Sound& sound = GetParam();
  const synth::Score score = Load(sound.name);
  EXPECT_EQ(score.kind, sound.kind);
  EXPECT_EQ(score.loop, sound.loop);
  const synth::Rendering rendering = synth::Render(score);
  const std::vector<float> samples = AsWritten(rendering.samples);
  ASSERT_FALSE(samples.empty());
  EXPECT_LE(synth::PeakDb(samples), kHighestPeakDb);
  EXPECT_LE(static_cast<double>(rendering.mastering.limitedSamples), kMostLimited * samples.size());
  // No DC offset: it wastes headroom and thumps where the sound starts and stops.
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  EXPECT_LT(std::abs(mean), kLargestOffset);
  // No click where playback starts or stops: the first and last samples are near zero,
  // unless the piece loops and wraps round without a break.
  if (!sound.loop) {
    EXPECT_LT(std::abs(samples.front()), 0.01F);
    EXPECT_EQ(samples.back(), 0.0F);
  }
  const double seconds = static_cast<double>(samples.size()) / synth::kSampleRate;
  if (sound.kind == synth::ScoreKind::Effect) {
    EXPECT_LE(seconds, kLongestEffect);
    EXPECT_GE(synth::MomentaryDb(samples), -26.0);
    EXPECT_LE(synth::MomentaryDb(samples), -12.0);
  }
}

// Played in a loop, the piece sounds exactly as if it were written out twice and
// heard from the start of the second time: what rings past the end carries on.
void ExpectLoopPlaysOnAsIfRepeated(const synth::Score& score) {
  // The second time starts a whole number of samples later, as the loop does.
  const double shift = std::round(score.length * synth::kSampleRate) / synth::kSampleRate;
  synth::Score twice = score;
  twice.loop = false;
  twice.tail = 0.0;
  twice.length = 2.0 * shift;
  for (synth::Note note : score.notes) {
    note.start += shift;
    twice.notes.push_back(note);
  }
  const std::vector<float> loop = synth::MixDown(score);
  const std::vector<float> written = synth::MixDown(twice);
  // The written-out one is cut off at its very end.
  ASSERT_EQ(written.size(), 2 * loop.size());
  const std::size_t compared = loop.size() - synth::kSampleRate / 100;
  float largest = 0.0F;
  for (std::size_t i = 0; i < compared; ++i) {
    largest = std::max(largest, std::abs(loop[i] - written[loop.size() + i]));
  }
  EXPECT_LT(largest, 1e-4F);
}

class AuthoredMusicTest : public testing::TestWithParam<Sound> {};

TEST_P(AuthoredMusicTest, LastsItsBarsAndLoopsWithoutAClick) {
  const Sound& sound = GetParam();
  const synth::Score score = Load(sound.name);
  const synth::Rendering rendering = synth::Render(score);
  if (!sound.loop) {
    EXPECT_GT(rendering.samples.size(), rendering.bodySamples);  // the last chord rings out
    return;
  }
  const synth::Meter& meter = score.meter;
  const double quartersPerBar = meter.beats * 4.0 / meter.beatUnit;
  const double loopSeconds = meter.bars * quartersPerBar * 60.0 / meter.tempo;
  EXPECT_NEAR(static_cast<double>(rendering.samples.size()), loopSeconds * synth::kSampleRate, 1.0);
  if (std::string(sound.name) == "Game") {
    EXPECT_GE(loopSeconds, kShortestGameLoop);
  }
  // The step from the last sample back to the first is no larger than most steps.
  const std::vector<float> samples = AsWritten(rendering.samples);
  std::vector<float> steps;
  for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
  EXPECT_LE(synth::SeamStep(samples), steps[steps.size() * 99 / 100]);
  ExpectLoopPlaysOnAsIfRepeated(score);
}

// The tune itself: no melody note held on a beat sits a semitone above the bass,
// the clash a wrong note in the score most often makes.
TEST_P(AuthoredMusicTest, MelodyAgreesWithTheBass) {
  const Sound& sound = GetParam();
  const synth::Score score = Load(sound.name);
  const double beat = 60.0 / score.meter.tempo * 4.0 / score.meter.beatUnit;
  for (const synth::Note& note : score.notes) {
    if (note.track != 0 || note.length < beat * 0.99) continue;
    double bass = 1000.0;
    for (const synth::Note& other : score.notes) {
      const bool sounding = other.start <= note.start + 1e-6 && other.start + other.length > note.start + 1e-6;
      if (other.track == 0 || !other.drum.empty() || !sounding) continue;
      for (const double pitch : other.pitches) bass = std::min(bass, pitch);
    }
    if (bass == 1000.0) continue;
    const int interval = (static_cast<int>(note.pitches.front() - bass) % 12 + 12) % 12;
    EXPECT_NE(interval, 1) << sound.name << ".score line " << note.line << " at " << note.start << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Music, AuthoredSoundTest, testing::ValuesIn(kMusic), NameOf);
INSTANTIATE_TEST_SUITE_P(Effects, AuthoredSoundTest, testing::ValuesIn(kEffects), NameOf);
INSTANTIATE_TEST_SUITE_P(Music, AuthoredMusicTest, testing::ValuesIn(kMusic), NameOf);

TEST(AuthoredSoundsTest, MusicPiecesAreEquallyLoud) {
  std::map<std::string, double> loudness;
  for (const Sound& sound : kMusic) {
    const synth::Rendering rendering = synth::Render(Load(sound.name));
    loudness[sound.name] = synth::RmsDb(std::span(rendering.samples).first(rendering.bodySamples));
  }
  const auto [quietest, loudest] = std::minmax_element(
      loudness.begin(), loudness.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_LE(loudest->second - quietest->second, 2.0) << loudest->first << " against " << quietest->first;
}

TEST(AuthoredSoundsTest, EveryScoreIsAGameSound) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SoundFolder())) {
    if (entry.path().extension() == ".score") names.push_back(entry.path().stem().string());
  }
  std::vector<std::string> expected;
  for (const auto* list : {&kMusic, &kEffects}) {
    for (const Sound& sound : *list) expected.emplace_back(sound.name);
  }
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

}  // namespace
