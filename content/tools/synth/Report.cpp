/*
 * Prints a score as a table of notes, and a rendering as a set of level figures. The balance part
 * does not use the finished rendering: it mixes the score down again, once whole and once for each
 * track that has notes, so it costs several renders.
 */
#include "synth/Report.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

#include "synth/Levels.h"
#include "synth/Pitch.h"
#include "synth/SampleRate.h"

namespace synth {
namespace {

// Text past 159 characters is cut off. The values go through C varargs, so strings must be passed
// as c_str().
std::string Format(const char* format, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string Pitches(const Note& note) {
  if (!note.drum.empty()) return note.drum;
  std::string names;
  for (const double pitch : note.pitches) {
    // The cast drops any fraction, so a pitch between two keys shows the lower one.
    names += (names.empty() ? "" : "+") + PitchName(static_cast<int>(pitch));
  }
  // The glide is shown from the first pitch: 60 with a glide of 7 prints "C4>G4".
  if (note.glide != 0.0) names += ">" + PitchName(static_cast<int>(note.pitches.front() + note.glide));
  return names;
}

// Each track's share of the unmastered mix, for balancing the instruments.
void PrintBalance(const Score& score, std::ostream& out) {
  if (score.tracks.size() < 2) return;
  const double whole = RmsDb(MixDown(score));
  out << "track balance (dB against the mix):";
  for (std::size_t track = 0; track < score.tracks.size(); ++track) {
    // Works on a copy, since all other tracks' notes are erased from it. Instruments, echo and
    // loop settings stay, so the track sounds as it does in the mix.
    Score solo = score;
    std::erase_if(solo.notes, [&](const Note& note) { return note.track != static_cast<int>(track); });
    if (solo.notes.empty()) continue;
    // A track at -20 dB in a mix at -14 dB prints -6.0.
    out << Format(" %s %.1f", score.tracks[track].c_str(), RmsDb(MixDown(solo)) - whole);
  }
  out << '\n';
}

}  // namespace

void PrintNotes(const Score& score, std::ostream& out) {
  std::vector<std::size_t> order(score.notes.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices rather than notes, leaving the score as it is. The stable sort keeps notes that
  // start together in the score's order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return score.notes[a].start < score.notes[b].start; });
  out << "  seconds  track       pitches          length  loud  line\n";
  for (const std::size_t index : order) {
    const Note& note = score.notes[index];
    out << Format("%9.3f  %-10s  %-15s %7.3f  %4.0f  %4d\n", note.start,
                  score.tracks[static_cast<std::size_t>(note.track)].c_str(), Pitches(note).c_str(), note.length,
                  note.velocity * 100.0, note.line);
  }
}

void PrintLevels(const Score& score, const Rendering& rendering, std::ostream& out) {
  const std::span<const float> samples = rendering.samples;
  const double seconds = static_cast<double>(samples.size()) / kSampleRate;
  out << Format("%s: %.3f s (%s %.3f s), peak %.2f dBFS, RMS %.2f dBFS, loudest 50 ms %.2f dBFS\n", score.name.c_str(),
                seconds, score.loop ? "loop" : "written", score.length, PeakDb(samples), RmsDb(samples),
                MomentaryDb(samples));
  out << Format("mastering gain %+.2f dB, %zu samples limited\n", rendering.mastering.gainDb,
                rendering.mastering.limitedSamples);
  if (score.loop) {
    // 441 samples on each side of the seam, or half the loop if that is shorter, so that the
    // subtraction below cannot go under zero. The seam step means little alone; it is judged
    // against the steps around it.
    const std::size_t window = std::min<std::size_t>(kSampleRate / 100, samples.size() / 2);
    const double nearby = std::max(LargestStep(samples, 0, window),
                                   LargestStep(samples, samples.size() - window - 1, samples.size() - 1));
    out << Format("loop seam step %.4f, largest step within 10 ms of it %.4f\n", SeamStep(samples), nearby);
  }
  PrintBalance(score, out);
  out << "RMS per second:";
  for (const double db : RmsEnvelopeDb(samples, kSampleRate)) out << Format(" %.0f", db);
  out << '\n';
}

}  // namespace synth
