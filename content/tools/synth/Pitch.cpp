/*
 * Converts between written pitch names, note numbers and hertz, with twelve numbers to the octave.
 */
#include "synth/Pitch.h"

#include <array>
#include <cmath>

namespace synth {
namespace {

// Semitones above C for the letters A to G.
constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};
constexpr std::array<std::string_view, 12> kNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

}  // namespace

std::optional<int> ParsePitch(std::string_view text) {
  if (text.size() < 2 || text.size() > 3 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitones[static_cast<std::size_t>(text[0] - 'A')];
  std::size_t at = 1;
  if (text[at] == '#' || text[at] == 'b') {
    semitone += text[at] == '#' ? 1 : -1;
    ++at;
  }
  // The octave must be the last character, so "C10" is turned down. For "C#" the size test comes
  // first and stops the read past the end.
  if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
  const int octave = text[at] - '0';
  // "Bb3" gives (3 + 1) * 12 + 11 - 1 = 58.
  return (octave + 1) * 12 + semitone;
}

std::string PitchName(int note) {
  const int octave = note / 12 - 1;
  return std::string(kNames[static_cast<std::size_t>(note % 12)]) + std::to_string(octave);
}

double PitchToFrequency(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

}  // namespace synth
