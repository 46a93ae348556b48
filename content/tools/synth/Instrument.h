#pragma once
#include <string>

#include "synth/Envelope.h"
#include "synth/Oscillator.h"

namespace synth {

// How a track's or an effect's notes are voiced. Every field has the value
// that leaves its feature out.
struct Instrument {
  std::string name;
  Waveform waveform = Waveform::Square;
  double duty = 0.5;
  double pwmRate = 0.0;   // Hz the pulse width swings at
  double pwmDepth = 0.0;  // how far it swings either side of `duty`
  Adsr envelope;
  double volume = 1.0;
  double vibratoRate = 0.0;   // Hz
  double vibratoDepth = 0.0;  // semitones either side
  double vibratoDelay = 0.0;  // seconds into the note before it fades in
  double slide = 0.0;         // semitones above (or below) the note that it starts from
  double slideTime = 0.0;     // seconds to glide onto the note
  double detune = 0.0;        // cents between two voices played together, for a chorus
  double gate = 1.0;          // part of the written length the key is held down
  double arpeggioRate = 0.0;  // chord tones per second when chords are arpeggiated
  double echoSend = 0.0;      // how much of the voice feeds the echo
  double lowPass = 0.0;       // Hz; 0 is no filter
  double highPass = 0.0;      // Hz; 0 is no filter
};

}  // namespace synth
