#pragma once
#include <string>
#include <vector>

#include "synth/Instrument.h"

namespace synth {

enum class ScoreKind { Music, Effect };

// One key press: a pitch, or a chord that an arpeggiating instrument plays in turn.
struct Note {
  int instrument = 0;           // index into Score::instruments
  int track = 0;                // index into Score::tracks
  std::vector<double> pitches;  // note numbers
  double start = 0.0;           // seconds
  double length = 0.0;          // seconds the key is written down for
  double velocity = 1.0;        // 0..1
  double glide = 0.0;           // semitones the pitch sweeps over the length
  int line = 0;                 // score line it was written on
  std::string drum;             // the drum's name for a drum hit
};

struct Echo {
  double delay = 0.0;     // seconds; 0 is no echo
  double feedback = 0.0;  // share of each repeat fed into the next
};

// Timing of a piece of music, as written.
struct Meter {
  double tempo = 120.0;  // quarter notes per minute at the start
  int beats = 4;         // time signature, e.g. 3/4
  int beatUnit = 4;
  int bars = 0;  // in the whole form
};

// A parsed score: every note placed in seconds, ready to render.
struct Score {
  std::string name;
  ScoreKind kind = ScoreKind::Music;
  std::vector<Instrument> instruments;
  std::vector<std::string> tracks;
  std::vector<Note> notes;
  double length = 0.0;   // seconds: the loop for a looping piece, else up to the last written note's end
  bool loop = false;     // the end flows back into the start
  double tail = -1.0;    // seconds kept after `length` when not looping; negative = until silent
  double level = -18.0;  // loudness target, dBFS
  Echo echo;
  Meter meter;  // music only
};

}  // namespace synth
