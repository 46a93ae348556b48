/*
 * Turns a score into one buffer of samples and masters it. Mix adds each note into a dry and a
 * send buffer and applies the echo; MixDown then folds the part past the body into the loop or
 * trims it as a tail. Both steps count from the same body length, which Render also reports.
 * Mastering comes last, on the finished samples.
 */
#include "synth/Renderer.h"

#include <algorithm>
#include <cmath>

#include "synth/EchoEffect.h"
#include "synth/SampleRate.h"
#include "synth/Voice.h"

namespace synth {
namespace {

// Below this share of the peak a tail counts as silent.
constexpr double kTailFloor = 1e-4;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

// At least one sample, so that the modulo in FoldIntoLoop never divides by zero.
std::size_t BodySamples(const Score& score) { return std::max<std::size_t>(Samples(score.length), 1); }

std::vector<float> Mix(const Score& score, std::size_t minimum) {
  // The buffers must reach the end of the longest-ringing note before rendering starts, because
  // the voices write at their computed positions without a bounds check.
  std::size_t sounding = minimum;
  for (const Note& note : score.notes) {
    const Instrument& instrument = score.instruments[static_cast<std::size_t>(note.instrument)];
    sounding = std::max(sounding, StartSample(note) + SoundingSamples(instrument, note));
  }
  const std::size_t total = sounding + EchoRingSamples(score.echo);
  std::vector<float> dry(total, 0.0F);
  std::vector<float> send(total, 0.0F);
  for (const Note& note : score.notes) {
    RenderNote(score.instruments[static_cast<std::size_t>(note.instrument)], note, dry, send);
  }
  ApplyEcho(score.echo, send, dry);
  return dry;
}

// Lays everything past the loop's end over its start, as a second time round would hear it.
void FoldIntoLoop(std::vector<float>& samples, std::size_t loop) {
  // With a loop of 100 and 250 samples, samples 100 and 200 both land on 0, so a long tail wraps
  // more than once.
  for (std::size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
  samples.resize(loop);
}

void TrimTail(std::vector<float>& samples, std::size_t body, double tailSeconds) {
  std::size_t end = samples.size();
  if (tailSeconds >= 0.0) {
    // A written tail is only an upper limit and adds no silence.
    end = std::min(end, body + Samples(tailSeconds));
  } else {
    float peak = 0.0F;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    const auto floor = static_cast<float>(peak * kTailFloor);
    while (end > body && std::abs(samples[end - 1]) <= floor) --end;
  }
  samples.resize(end);
}

}  // namespace

std::vector<float> MixDown(const Score& score) {
  const std::size_t body = BodySamples(score);
  std::vector<float> samples = Mix(score, body);
  if (score.loop) {
    FoldIntoLoop(samples, body);
  } else {
    TrimTail(samples, body, score.tail);
  }
  return samples;
}

Rendering Render(const Score& score) {
  Rendering rendering;
  rendering.bodySamples = BodySamples(score);
  rendering.samples = MixDown(score);
  const bool music = score.kind == ScoreKind::Music;
  const MasteringTarget target{music ? LoudnessMeasure::Average : LoudnessMeasure::Momentary, score.level,
                               music ? rendering.bodySamples : rendering.samples.size(), score.loop};
  rendering.mastering = Master(rendering.samples, target);
  return rendering;
}

}  // namespace synth
