#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "synth/Tokens.h"

namespace synth {

// A drum hit word: "k" plays instrument `instrument` at `pitch`.
struct Drum {
  std::string name;
  int instrument = 0;
  int pitch = 60;
  double velocity = 1.0;
};

// A key press of one track within its section, in ticks from the section's start.
struct PhraseEvent {
  int start = 0;
  int length = 0;
  int instrument = 0;
  std::vector<double> pitches;
  double velocity = 1.0;
  int line = 0;
  std::string drum;  // the drum's name for a drum hit
};

struct PhraseContext {
  std::string track;
  std::string section;
  std::optional<int> instrument;  // pitched notes play on it; a drums-only track has none
  std::span<const Drum> drums;
  std::string timeSignature;  // "4/4", for messages
  int barTicks = 0;
  int bars = 0;
  double velocity = 1.0;  // before the first vNN
  int transpose = 0;      // semitones added to every pitched note
  int line = 0;           // where the section starts, for a part with no words
};

// Reads one track's part of a section: notes ("C5 8"), chords ("[C4 E4 G4] 2"),
// drum hits ("k 8", "[k h] 8"), rests ("r 4"), ties ("~ 8" holds the previous
// notes on), loudness ("v70"), repeats ("( ... )x2") and bar lines "|". A
// length may be left out to repeat the previous one. Every bar must come out
// exactly full, and the part exactly as long as the section.
std::vector<PhraseEvent> ReadPhrase(std::span<const Word> words, const PhraseContext& context);

}  // namespace synth
