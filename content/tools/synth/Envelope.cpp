/*
 * Computes an envelope's level directly from the time, with no state between calls, so times may
 * be asked for in any order.
 */
#include "synth/Envelope.h"

namespace synth {
namespace {

double HeldLevel(const Adsr& envelope, double time) {
  if (time < envelope.attack) return time / envelope.attack;
  const double intoDecay = time - envelope.attack;
  if (intoDecay < envelope.decay) {
    const double left = 1.0 - intoDecay / envelope.decay;
    return envelope.sustain + (1.0 - envelope.sustain) * left * left;
  }
  return envelope.sustain;
}

}  // namespace

double EnvelopeLevel(const Adsr& envelope, double time, double gate) {
  if (time < 0.0) return 0.0;
  if (time < gate) return HeldLevel(envelope, time);
  const double intoRelease = time - gate;
  if (intoRelease >= envelope.release) return 0.0;
  const double left = 1.0 - intoRelease / envelope.release;
  // Release starts from the level reached at the gate, even in mid-attack: with attack 0.2 and
  // gate 0.1 it falls from 0.5, and is at 0.125 halfway through.
  return HeldLevel(envelope, gate) * left * left;
}

double EnvelopeEnd(const Adsr& envelope, double gate) { return gate + envelope.release; }

}  // namespace synth
