/*
 * Fills a Score from the lines of a sound effect. Lines are handled in order, and a cursor in
 * seconds carries the time from one tone or rest to the next, so tones follow each other unless
 * at= places them. Instruments must be defined above the tones that use them. Errors go through
 * Fail, and the code after it relies on Fail not returning; the score is filled in place, so it
 * may be half read by then.
 */
#include "synth/EffectReader.h"

#include <algorithm>
#include <optional>

#include "synth/InstrumentReader.h"
#include "synth/Pitch.h"
#include "synth/ScoreError.h"
#include "synth/Values.h"

namespace synth {
namespace {

std::string Text(const Word& word) { return std::string(word.text); }

int RequirePitch(std::string_view text, int line) {
  const auto pitch = ParsePitch(text);
  if (!pitch) Fail(line, "'" + std::string(text) + "' is no pitch such as C4 or F#5");
  return *pitch;
}

class EffectReader {
 public:
  // Sets the level an effect has when it contains no level line.
  explicit EffectReader(Score& score) : score_(score) { score_.level = -16.0; }

  void Read(std::span<const Line> lines) {
    for (const Line& line : lines) ReadLine(line);
    if (score_.notes.empty()) Fail(lines.empty() ? 1 : lines.back().number, "the effect has no 'tone' line");
  }

 private:
  void ReadLine(const Line& line) {
    // Expects at least one word in each line.
    const std::string_view directive = line.words[0].text;
    if (directive == "tone") {
      AddTone(line);
    } else if (directive == "rest") {
      ExpectArguments(line, 1, 1, "rest SECONDS");
      // Moves only the cursor. The score's length grows with tones alone, so a rest at the end
      // does not lengthen it.
      cursor_ += ReadSeconds(line.words[1].text, line.number, "a rest");
    } else if (directive == "instrument") {
      Instrument instrument = ReadInstrument(line);
      if (FindInstrument(instrument.name)) Fail(line.number, "instrument '" + instrument.name + "' is defined twice");
      // Both lists grow together, which lets AddTone use one index for instrument and track. The
      // name is copied here before the instrument is moved away.
      score_.tracks.push_back(instrument.name);
      score_.instruments.push_back(std::move(instrument));
    } else if (directive == "level") {
      ExpectArguments(line, 1, 1, "level DBFS");
      score_.level = ReadInRange(line.words[1].text, line.number, "level", -40, -3);
    } else if (directive == "echo") {
      ExpectArguments(line, 2, 2, "echo SECONDS FEEDBACK");
      score_.echo.delay = ReadSeconds(line.words[1].text, line.number, "the echo delay");
      score_.echo.feedback = ReadInRange(line.words[2].text, line.number, "echo feedback", 0, 0.9);
    } else if (directive == "tail") {
      ExpectArguments(line, 1, 1, "tail SECONDS");
      score_.tail = ReadSeconds(line.words[1].text, line.number, "tail");
    } else {
      Fail(line.number, "'" + Text(line.words[0]) + "' is no effect directive (tone rest instrument level echo tail)");
    }
  }

  // tone INSTRUMENT PITCH|FROM>TO|[CHORD] SECONDS [vNN] [at=SECONDS]
  void AddTone(const Line& line) {
    constexpr std::string_view kUsage = "tone INSTRUMENT PITCH SECONDS [vNN] [at=SECONDS]";
    if (line.words.size() < 4) Fail(line.number, "expected " + std::string(kUsage));
    Note note;
    note.line = line.number;
    const auto instrument = FindInstrument(line.words[1].text);
    if (!instrument) Fail(line.number, "no instrument '" + Text(line.words[1]) + "' is defined above");
    note.instrument = *instrument;
    note.track = *instrument;
    std::size_t at = ReadPitches(line, 2, note);
    // A chord can use up the words that passed the count above: "tone a [ C4 ]" has five but no
    // length.
    if (at >= line.words.size()) Fail(line.number, "expected " + std::string(kUsage));
    note.length = ReadSeconds(line.words[at].text, line.number, "the tone's length");
    note.start = cursor_;
    // Loudness and at= may come in either order, and a repeated one replaces the earlier.
    for (++at; at < line.words.size(); ++at) {
      const Word& word = line.words[at];
      const auto setting = SplitSetting(word.text);
      if (const auto velocity = ReadVelocity(word)) {
        note.velocity = *velocity;
      } else if (setting && setting->first == "at") {
        // Counted from the start of the effect, not from the cursor.
        note.start = ReadSeconds(setting->second, line.number, "at");
      } else {
        Fail(line.number, "'" + Text(word) + "' is neither a loudness vNN nor at=SECONDS");
      }
    }
    // The next tone follows this one even if at= moved it back. After a tone from 0 to 0.5, one of
    // 0.1 seconds at=0.2 puts the cursor at 0.3, while the length stays 0.5.
    cursor_ = note.start + note.length;
    score_.length = std::max(score_.length, cursor_);
    score_.notes.push_back(std::move(note));
  }

  // Reads the pitch words from `at` on; returns the index after them.
  static std::size_t ReadPitches(const Line& line, std::size_t at, Note& note) {
    const std::string_view first = line.words[at].text;
    // The brackets have to be words of their own, set off from the pitches.
    if (first == "[") {
      for (++at; at < line.words.size() && line.words[at].text != "]"; ++at) {
        note.pitches.push_back(RequirePitch(line.words[at].text, line.number));
      }
      if (at == line.words.size()) Fail(line.number, "'[' without a ']' after it");
      if (note.pitches.empty()) Fail(line.number, "an empty chord '[ ]'");
      return at + 1;
    }
    const auto arrow = first.find('>');
    const int from = RequirePitch(first.substr(0, arrow), line.number);
    note.pitches.push_back(from);
    // The glide is kept as the difference from the starting pitch, not as the target itself.
    if (arrow != std::string_view::npos) note.glide = RequirePitch(first.substr(arrow + 1), line.number) - from;
    return at + 1;
  }

  std::optional<int> FindInstrument(std::string_view name) const {
    for (std::size_t i = 0; i < score_.instruments.size(); ++i) {
      if (score_.instruments[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
  }

  Score& score_;
  double cursor_ = 0.0;
};

}  // namespace

void ReadEffect(std::span<const Line> lines, Score& score) { EffectReader(score).Read(lines); }

}  // namespace synth
