#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace synth {

// Pitches are note numbers on the MIDI scale: C4 = 60, A4 = 69 = 440 Hz.
// Fractional numbers are pitches between the keys (slides, vibrato).

// "C4", "F#5", "Bb3": a letter A-G, an optional # or b, an octave 0-9.
std::optional<int> ParsePitch(std::string_view text);
std::string PitchName(int note);
double PitchToFrequency(double note);

}  // namespace synth
