#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "synth/EchoEffect.h"
#include "synth/Levels.h"
#include "synth/Renderer.h"
#include "synth/SampleRate.h"
#include "synth/ScoreReader.h"

namespace {

synth::Score Read(const std::string& text) { return synth::ParseScore(text, "test.score"); }

std::size_t FirstSound(const std::vector<float>& samples) {
  std::size_t i = 0;
  while (i < samples.size() && samples[i] == 0.0F) ++i;
  return i;
}

// A bar at 120 bpm whose last note rings for half a second after the loop's end.
constexpr const char* kRingingLoop =
    "music\ntempo 120\nloop\n"
    "instrument bell square duty=0.3 a=1ms s=1 r=0.5\n"
    "track t bell\n"
    "section s 1\nt r 2 A4 2\nform s\n";

TEST(RendererTest, LoopsAreExactlyTheirBarsLongAndRingOnOverTheirStart) {
  const auto rendering = synth::Render(Read(kRingingLoop));
  ASSERT_EQ(rendering.samples.size(), 2U * synth::kSampleRate);
  EXPECT_EQ(rendering.bodySamples, rendering.samples.size());
  // The note starts at 1 s, but its release carries on over the start of the next time round.
  EXPECT_EQ(FirstSound(rendering.samples), 0U);
  EXPECT_GT(synth::RmsDb(std::span(rendering.samples).first(synth::kSampleRate / 10)), -40.0);
  EXPECT_LT(synth::RmsDb(std::span(rendering.samples).subspan(synth::kSampleRate * 3 / 4, 4410)), -100.0);
  // Wrapping from the end to the start is no rougher than the wave itself nearby.
  const std::span<const float> samples = rendering.samples;
  const double nearby = std::max(synth::LargestStep(samples, 0, 441),
                                 synth::LargestStep(samples, samples.size() - 442, samples.size() - 1));
  EXPECT_LE(synth::SeamStep(samples), nearby);
}

TEST(RendererTest, PiecesThatEndKeepTheirTailUntilSilent) {
  std::string text = kRingingLoop;
  text.replace(text.find("loop\n"), 5, "");
  const auto rendering = synth::Render(Read(text));
  EXPECT_EQ(rendering.bodySamples, 2U * synth::kSampleRate);
  EXPECT_NEAR(static_cast<double>(rendering.samples.size()), 2.5 * synth::kSampleRate, 0.02 * synth::kSampleRate);
  EXPECT_NEAR(FirstSound(rendering.samples), synth::kSampleRate, 1);  // the note on beat 3
  EXPECT_EQ(rendering.samples.back(), 0.0F);

  text.replace(text.find("tempo"), 0, "tail 0.1\n");
  const auto cut = synth::Render(Read(text));
  EXPECT_EQ(cut.samples.size(), 2U * synth::kSampleRate + 4410U);
  EXPECT_EQ(cut.samples.back(), 0.0F);
}

TEST(RendererTest, MasteringMeetsTheLevelAndNeverReachesFullScale) {
  for (const double level : {-30.0, -18.0, -10.0}) {
    std::string text = kRingingLoop;
    text += "level " + std::to_string(level) + "\n";
    const auto rendering = synth::Render(Read(text));
    EXPECT_NEAR(synth::RmsDb(rendering.samples), level, 0.1) << level;
    EXPECT_LT(synth::PeakDb(rendering.samples), -0.9) << level;
  }
  const auto effect = synth::Render(Read("effect\nlevel -20\ninstrument i noise\ntone i C7 0.3\n"));
  EXPECT_NEAR(synth::MomentaryDb(effect.samples), -20.0, 0.1);
  EXPECT_EQ(effect.mastering.limitedSamples, 0U);
}

TEST(RendererTest, SilenceStaysSilent) {
  const auto rendering = synth::Render(Read("effect\ninstrument i sine vol=0\ntone i C4 0.1\n"));
  EXPECT_EQ(synth::PeakDb(rendering.samples), synth::kSilenceDb);
  EXPECT_EQ(rendering.mastering.gainDb, 0.0);
}

// Counts the waveform's upward zero crossings in [first, first + count).
int Crossings(const std::vector<float>& samples, std::size_t first, std::size_t count) {
  int crossings = 0;
  for (std::size_t i = first + 1; i < first + count; ++i) crossings += samples[i - 1] < 0.0F && samples[i] >= 0.0F;
  return crossings;
}

TEST(RendererTest, GlidesAndArpeggiosMoveThePitch) {
  const auto glide = synth::Render(Read("effect\ninstrument i sine s=1\ntone i A3>A5 1\n"));
  // A3 (220 Hz) to A5 (880 Hz) over a second: about 24 cycles in the first tenth, 82 in the last.
  EXPECT_NEAR(Crossings(glide.samples, 0, 4410), 24, 2);
  EXPECT_NEAR(Crossings(glide.samples, 39690, 4410), 82, 2);

  const auto arpeggio = synth::Render(Read("effect\ninstrument i sine s=1 arp=10\ntone i [A4 A5] 0.4\n"));
  // Ten tones a second, one voice: 440 Hz, 880 Hz, 440 Hz, 880 Hz.
  for (int step = 0; step < 4; ++step) {
    const double frequency = step % 2 == 0 ? 440.0 : 880.0;
    const auto first = static_cast<std::size_t>(step) * 4410 + 200;
    EXPECT_NEAR(Crossings(arpeggio.samples, first, 4000), frequency * 4000 / synth::kSampleRate, 2) << step;
  }
}

TEST(EchoTest, RepeatsFadeByTheFeedback) {
  const synth::Echo echo{0.01, 0.5};
  std::vector<float> send(3000, 0.0F);
  send[0] = 1.0F;
  std::vector<float> out(3000, 0.0F);
  synth::ApplyEcho(echo, send, out);
  EXPECT_EQ(out[0], 0.0F);
  EXPECT_EQ(out[441], 1.0F);
  EXPECT_EQ(out[882], 0.5F);
  EXPECT_EQ(out[1323], 0.25F);
  EXPECT_EQ(out[1000], 0.0F);
  EXPECT_GE(synth::EchoRingSamples(echo), 441U * 10U);
}

}  // namespace
