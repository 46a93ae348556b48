/*
 * Checks the parts a sound is made of one by one: note and duration parsing, envelope,
 * oscillators, limiter, DC blocker and WAV writer. Tone and ToneOverOffset build signals whose
 * pitch, offset and length are known beforehand, and SignChanges and Mean measure what comes out.
 * ReadBytes and Field take a written file apart again. The tests share no state, and the two that
 * write files work in a TempDir of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <numeric>
#include <vector>

#include "TempDir.h"
#include "synth/DcBlocker.h"
#include "synth/Duration.h"
#include "synth/Envelope.h"
#include "synth/Levels.h"
#include "synth/Mastering.h"
#include "synth/Oscillator.h"
#include "synth/Pitch.h"
#include "synth/SampleRate.h"
#include "synth/WavWriter.h"

namespace {

// A note is 12 * (octave + 1) plus the semitones above C, so C#4 is 60 + 1. The octave belongs to
// the letter before the accidental moves it: B#3 is 59 + 1 = 60, the same note as C4, and Cb4 is
// 60 - 1 = 59.
TEST(PitchTest, ReadsNoteNamesOnTheMidiScale) {
  struct Case {
    const char* text;
    int note;
  };
  for (const Case& c :
       {Case{"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"B#3", 60}, {"Cb4", 59}, {"C0", 12}, {"G9", 127}}) {
    EXPECT_EQ(synth::ParsePitch(c.text), c.note) << c.text;
  }
  for (const char* text : {"H4", "C", "C10", "c4", "C#", "Cx4", "C-1", "A44", ""}) {
    EXPECT_FALSE(synth::ParsePitch(text)) << text;
  }
  EXPECT_EQ(synth::PitchName(61), "C#4");
  EXPECT_DOUBLE_EQ(synth::PitchToFrequency(69), 440.0);
  EXPECT_NEAR(synth::PitchToFrequency(60), 261.626, 0.001);
  EXPECT_NEAR(synth::PitchToFrequency(81), 880.0, 1e-9);
}

// A whole note is 384 ticks and a value n lasts 384 / n. A dot adds half (8. is 48 + 24 = 72), a t
// leaves two thirds (8t is 32), and + joins values (2+8 is 192 + 48 = 240).
TEST(DurationTest, ReadsNoteValuesInTicks) {
  struct Case {
    const char* text;
    int ticks;
  };
  for (const Case& c :
       {Case{"1", 384}, {"4", 96}, {"8.", 72}, {"8t", 32}, {"2+8", 240}, {"64t", 4}, {"64.", 9}, {"1+1", 768}}) {
    EXPECT_EQ(synth::ParseDuration(c.text), c.ticks) << c.text;
  }
  for (const char* text : {"3", "4x", "", "+4", "4+", "128", "4..", "t", "0"}) {
    EXPECT_FALSE(synth::ParseDuration(text)) << text;
  }
  EXPECT_EQ(synth::DescribeTicks(336), "7/8");
  EXPECT_EQ(synth::DescribeTicks(384), "1");
}

TEST(EnvelopeTest, RisesDecaysHoldsAndReleasesToSilence) {
  // Attack 0.01 s, decay 0.1 s, sustain level 0.5, release 0.2 s. With the key let go at 1.0 s,
  // the decay ends at 0.11 s and the sound at 1.2 s.
  const synth::Adsr adsr{0.01, 0.1, 0.5, 0.2};
  const double gate = 1.0;
  EXPECT_DOUBLE_EQ(synth::EnvelopeLevel(adsr, 0.0, gate), 0.0);
  EXPECT_DOUBLE_EQ(synth::EnvelopeLevel(adsr, 0.005, gate), 0.5);
  EXPECT_DOUBLE_EQ(synth::EnvelopeLevel(adsr, 0.01, gate), 1.0);
  EXPECT_NEAR(synth::EnvelopeLevel(adsr, 0.11, gate), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(synth::EnvelopeLevel(adsr, 0.7, gate), 0.5);
  EXPECT_DOUBLE_EQ(synth::EnvelopeEnd(adsr, gate), 1.2);
  EXPECT_NEAR(synth::EnvelopeLevel(adsr, 1.2, gate), 0.0, 1e-12);
  EXPECT_EQ(synth::EnvelopeLevel(adsr, 1.3, gate), 0.0);
  EXPECT_DOUBLE_EQ(synth::EnvelopeLevel(adsr, -0.1, gate), 0.0);
}

TEST(EnvelopeTest, HasNoJumpWhereverTheKeyIsLetGo) {
  const synth::Adsr adsr{0.02, 0.1, 0.3, 0.05};
  constexpr double kStep = 1.0 / synth::kSampleRate;
  // The gates end in the attack, at its peak, in the decay and in the sustain. A release that
  // began at the sustain level instead of the level just reached would jump at the early ones.
  for (const double gate : {0.005, 0.02, 0.06, 0.5}) {
    double previous = 0.0;
    for (double time = 0.0; time < synth::EnvelopeEnd(adsr, gate) + 0.01; time += kStep) {
      const double level = synth::EnvelopeLevel(adsr, time, gate);
      // At 44100 samples a second the 0.02 s attack rises by 1 / 882, about 0.0011 a step, so
      // 0.002 lets that slope through.
      ASSERT_LE(std::abs(level - previous), 0.002) << "gate " << gate << " at " << time;
      previous = level;
    }
    EXPECT_EQ(previous, 0.0);
  }
}

// One oscillator serves the whole run, because its phase has to carry over from one Next call to
// the following one.
std::vector<double> Tone(synth::Waveform waveform, double frequency, double duty, int samples) {
  synth::Oscillator oscillator(waveform);
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(samples));
  for (int i = 0; i < samples; ++i) out.push_back(oscillator.Next(frequency, duty));
  return out;
}

int SignChanges(const std::vector<double>& samples) {
  int changes = 0;
  // Zero counts as positive, so a sample exactly on zero adds no second crossing: -1, 0, 1 is one
  // change.
  for (std::size_t i = 1; i < samples.size(); ++i) changes += (samples[i - 1] < 0.0) != (samples[i] < 0.0);
  return changes;
}

TEST(OscillatorTest, TonesHaveTheirPitchNoOffsetAndStayInRange) {
  for (const auto waveform :
       {synth::Waveform::Square, synth::Waveform::Triangle, synth::Waveform::Saw, synth::Waveform::Sine}) {
    for (const double duty : {0.5, 0.125}) {
      const auto samples = Tone(waveform, 441.0, duty, synth::kSampleRate);
      // One second of 441 Hz crosses zero twice a cycle, 882 times; the tolerance of 3 covers the
      // two ends.
      EXPECT_NEAR(SignChanges(samples), 882, 3) << static_cast<int>(waveform) << " duty " << duty;
      double sum = 0.0;
      for (const double sample : samples) {
        ASSERT_LE(std::abs(sample), 2.0);
        sum += sample;
      }
      EXPECT_NEAR(sum / samples.size(), 0.0, 0.01) << static_cast<int>(waveform) << " duty " << duty;
    }
  }
}

TEST(OscillatorTest, NoiseHissesWhileMetalRepeatsAShortPattern) {
  // At this frequency the shift register steps once per sample.
  const double everySample = synth::kSampleRate / 16.0;
  const auto noise = Tone(synth::Waveform::Noise, everySample, 0.5, 4000);
  const auto metal = Tone(synth::Waveform::Metal, everySample, 0.5, 4000);
  // Finds the smallest shift at which samples 2000 to 2999 repeat, or 0 if none below 1000 does.
  // The furthest index read is 2999 + 999 = 3998, so a wider window or lag needs a tone longer
  // than 4000 samples.
  const auto period = [](const std::vector<double>& samples) {
    for (std::size_t lag = 1; lag < 1000; ++lag) {
      bool same = true;
      for (std::size_t i = 2000; i < 3000 && same; ++i) same = samples[i] == samples[i + lag];
      if (same) return lag;
    }
    return std::size_t{0};
  };
  EXPECT_EQ(period(noise), 0U);
  const std::size_t metalPeriod = period(metal);
  EXPECT_GT(metalPeriod, 1U);
  EXPECT_LE(metalPeriod, 93U);
  EXPECT_GT(SignChanges(noise), 1000);
}

TEST(SoftLimitTest, LeavesQuietSamplesAndBendsLoudOnesBelowTheCeiling) {
  for (const float sample : {0.0F, 0.1F, -0.3F, synth::kLimiterKnee}) EXPECT_EQ(synth::SoftLimit(sample), sample);
  float previous = synth::kLimiterKnee;
  for (float sample = synth::kLimiterKnee; sample < 20.0F; sample += 0.001F) {
    const float limited = synth::SoftLimit(sample);
    ASSERT_GE(limited, previous);
    ASSERT_LE(limited, synth::kLimiterCeiling);
    // The input grows by 0.001 a step, so the curve may not be steeper than 1; the extra 0.0001
    // absorbs float rounding.
    ASSERT_LT(limited - previous, 0.0011F);
    EXPECT_EQ(synth::SoftLimit(-sample), -limited);
    previous = limited;
  }
}

// A 110 Hz tone, the lowest bass the scores write, riding on an offset.
std::vector<float> ToneOverOffset(double offset, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * synth::kSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2.0 * std::numbers::pi * 110.0 * static_cast<double>(i) / synth::kSampleRate;
    samples[i] = static_cast<float>(offset + 0.5 * std::sin(phase));
  }
  return samples;
}

// The start value 0.0 keeps the sum a double; a plain 0 would truncate it to int at each addition.
// The samples must not be empty.
double Mean(std::span<const float> samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

TEST(DcBlockerTest, TakesOutTheOffsetAndKeepsTheBass) {
  std::vector<float> samples = ToneOverOffset(-0.1, 1.0);
  synth::BlockDc(samples, false);
  // Skips the first 0.2 s, while the filter settles. The remaining 0.8 s hold 88 whole cycles, so
  // the tone averages zero and what mean is left comes from the offset.
  const std::span<const float> settled = std::span<const float>(samples).subspan(synth::kSampleRate / 5);
  EXPECT_LT(std::abs(Mean(settled)), 1e-3);
  const auto [low, high] = std::minmax_element(settled.begin(), settled.end());
  EXPECT_NEAR(*high - *low, 1.0, 0.01) << "110 Hz passes at full strength";
  EXPECT_NEAR(samples.front(), -0.1F, 1e-6F) << "starts where the sound starts";
}

TEST(DcBlockerTest, ALoopComesOutSettledAndStillJoinsUp) {
  // Exactly 22 cycles, so the tone itself loops without a seam.
  std::vector<float> samples = ToneOverOffset(0.2, 0.2);
  synth::BlockDc(samples, true);
  EXPECT_LT(std::abs(Mean(samples)), 1e-3) << "no settling at the start of a loop";
  EXPECT_LE(synth::SeamStep(samples), synth::LargestStep(samples, 0, samples.size()) * 1.01);
}

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number by starting at its last byte: 44 AC 00 00 gives 0xAC44 = 44100. The
// index is not checked, so the caller tests the file size first.
std::uint32_t Field(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8U | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

TEST(WavWriterTest, WritesMono16BitPcmAt44100) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "sub" / "tone.wav";
  synth::WriteWav(file, std::vector<float>{0.0F, 0.5F, -1.0F, 2.0F});
  const auto bytes = ReadBytes(file);
  ASSERT_EQ(bytes.size(), 44U + 8U);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(Field(bytes, 4, 4), 36U + 8U);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Field(bytes, 16, 4), 16U);
  EXPECT_EQ(Field(bytes, 20, 2), 1U);      // PCM
  EXPECT_EQ(Field(bytes, 22, 2), 1U);      // mono
  EXPECT_EQ(Field(bytes, 24, 4), 44100U);  // rate
  EXPECT_EQ(Field(bytes, 28, 4), 88200U);  // bytes per second
  EXPECT_EQ(Field(bytes, 32, 2), 2U);      // block
  EXPECT_EQ(Field(bytes, 34, 2), 16U);     // bits
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(Field(bytes, 40, 4), 8U);
  EXPECT_EQ(Field(bytes, 44, 2), 0U);
  // Samples scale by 32767: 0.5 gives 16383.5, rounded to 16384. Field returns unsigned values, so
  // -32767 is expected in its two's complement form, 0x10000 - 32767.
  EXPECT_EQ(Field(bytes, 46, 2), 16384U);
  EXPECT_EQ(Field(bytes, 48, 2), 0x10000U - 32767U);
  EXPECT_EQ(Field(bytes, 50, 2), 32767U);  // clamped
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(WavWriterTest, FailureNamesTheFileAndLeavesNothing) {
  testing_support::TempDir dir;
  const auto blocker = dir.path() / "taken";
  // The temporary stream closes at the end of this statement, leaving a plain file where WriteWav
  // would need a folder.
  std::ofstream(blocker) << "a file, not a folder";
  const auto file = blocker / "tone.wav";
  try {
    synth::WriteWav(file, std::vector<float>{0.0F});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

}  // namespace
