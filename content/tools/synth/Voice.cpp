/*
 * Renders one note by adding its samples to the shared dry and send buffers. RenderNote decides
 * whether the pitches share one voice or get one each; a voice then runs oscillator, filters,
 * volume and envelope in that order for each sample. StartSample and SoundingSamples give the span
 * a voice writes, and the buffers must be sized with the same two functions.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "synth/OnePole.h"
#include "synth/Pitch.h"
#include "synth/SampleRate.h"

namespace synth {
namespace {

// Pitch and pulse width are worked out once every this many samples; their
// changes are far slower than that, and the oscillator phase stays continuous.
constexpr std::size_t kControlStep = 16;
constexpr double kVibratoFadeIn = 0.2;  // seconds

// Seconds the key is held: the written length scaled by the instrument's gate. The envelope's
// release is timed from this.
double Gate(const Instrument& instrument, const Note& note) { return note.length * instrument.gate; }

// Pitch modulation shared by every pitch of the note.
double PitchOffset(const Instrument& instrument, const Note& note, double time) {
  // The glide grows evenly over the written length and then holds, also through the release. A
  // glide of 12 over 2 s adds 3 semitones at 0.5 s. The test avoids dividing by a zero length.
  double offset = note.length > 0.0 ? note.glide * std::min(time / note.length, 1.0) : 0.0;
  if (instrument.slideTime > 0.0 && time < instrument.slideTime) {
    // The slide starts at its full offset and eases to zero along a square: a slide of 4 has 1
    // semitone left at half time.
    const double left = 1.0 - time / instrument.slideTime;
    offset += instrument.slide * left * left;
  }
  const double intoVibrato = time - instrument.vibratoDelay;
  if (instrument.vibratoRate > 0.0 && intoVibrato > 0.0) {
    // The sine is timed from the end of the delay and its depth fades in, so the pitch does not
    // jump when vibrato begins.
    const double fade = std::min(intoVibrato / kVibratoFadeIn, 1.0);
    offset += instrument.vibratoDepth * fade * std::sin(2.0 * std::numbers::pi * instrument.vibratoRate * intoVibrato);
  }
  return offset;
}

double Duty(const Instrument& instrument, double time) {
  if (instrument.pwmRate <= 0.0) return instrument.duty;
  return instrument.duty + instrument.pwmDepth * std::sin(2.0 * std::numbers::pi * instrument.pwmRate * time);
}

// One oscillator voice (two when detuned) stepping through `pitches`: a single
// pitch, or the tones of an arpeggiated chord.
void RenderVoice(const Instrument& instrument, const Note& note, std::span<const double> pitches, std::span<float> dry,
                 std::span<float> send) {
  const std::size_t first = StartSample(note);
  const std::size_t count = SoundingSamples(instrument, note);
  const double gate = Gate(instrument, note);
  const double amplitude = instrument.volume * note.velocity;
  // A detune of 20 puts the oscillators 0.1 semitones above and below the pitch.
  const double spread = instrument.detune / 200.0;  // semitones either side
  Oscillator main(instrument.waveform);
  Oscillator chorus(instrument.waveform);
  // Filters carry state from sample to sample, so each voice has its own.
  std::optional<OnePole> lowPass;
  std::optional<OnePole> highPass;
  if (instrument.lowPass > 0.0) lowPass.emplace(instrument.lowPass);
  if (instrument.highPass > 0.0) highPass.emplace(instrument.highPass);
  double mainFrequency = 0.0;
  double chorusFrequency = 0.0;
  double duty = instrument.duty;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    if (i % kControlStep == 0) {
      // At an arpeggio rate of 10 with three pitches, 0.25 s gives step 2, the third pitch; step 3
      // returns to the first. The pitches must not be empty, as their count is the divisor.
      const auto tone =
          pitches.size() == 1 ? 0 : static_cast<std::size_t>(time * instrument.arpeggioRate) % pitches.size();
      const double pitch = pitches[tone] + PitchOffset(instrument, note, time);
      mainFrequency = PitchToFrequency(pitch + spread);
      chorusFrequency = PitchToFrequency(pitch - spread);
      duty = Duty(instrument, time);
    }
    double sample = main.Next(mainFrequency, duty);
    // The average keeps a detuned pair within the range of a single oscillator.
    if (spread != 0.0) sample = 0.5 * (sample + chorus.Next(chorusFrequency, duty));
    if (lowPass) sample = lowPass->LowPass(sample);
    if (highPass) sample = highPass->HighPass(sample);
    sample *= amplitude * EnvelopeLevel(instrument.envelope, time, gate);
    // Added, not assigned, because notes overlap in these buffers.
    dry[first + i] += static_cast<float>(sample);
    if (instrument.echoSend > 0.0) send[first + i] += static_cast<float>(sample * instrument.echoSend);
  }
}

}  // namespace

std::size_t StartSample(const Note& note) {
  // A start before zero is moved to the first sample, as a negative index would not fit.
  return static_cast<std::size_t>(std::llround(std::max(note.start, 0.0) * kSampleRate));
}

std::size_t SoundingSamples(const Instrument& instrument, const Note& note) {
  return static_cast<std::size_t>(std::ceil(EnvelopeEnd(instrument.envelope, Gate(instrument, note)) * kSampleRate));
}

void RenderNote(const Instrument& instrument, const Note& note, std::span<float> dry, std::span<float> send) {
  if (instrument.arpeggioRate > 0.0 || note.pitches.size() == 1) {
    RenderVoice(instrument, note, note.pitches, dry, send);
    return;
  }
  // Without an arpeggio each tone of a chord sounds at once, in its own voice at full volume, so
  // larger chords are louder.
  for (const double& pitch : note.pitches) RenderVoice(instrument, note, {&pitch, 1}, dry, send);
}

}  // namespace synth
