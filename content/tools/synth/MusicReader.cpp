/*
 * Reads a music score in two stages. Lines are first taken one by one, filling the score's
 * settings, instruments and track names and collecting each section's words per track. Once the
 * last line is in, the words become phrases, the form is laid out on a clock of seconds per tick,
 * and the phrases are placed on it as timed notes. Waiting until then lets tempo, time and drum
 * lines stand after the sections they affect, while instruments, tracks and copied sections must
 * be defined above their use.
 */
#include "synth/MusicReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "synth/Duration.h"
#include "synth/InstrumentReader.h"
#include "synth/Phrase.h"
#include "synth/Pitch.h"
#include "synth/ScoreError.h"
#include "synth/Values.h"

namespace synth {
namespace {

// AddTrack refuses these as track names. A directive added to ReadLine belongs here too.
constexpr std::array<std::string_view, 11> kDirectives = {"tempo",      "time", "level", "loop",    "echo", "tail",
                                                          "instrument", "drum", "track", "section", "form"};

// `instrument` is an index into the score's instruments; without one the track can play drums but
// no pitches.
struct TrackInfo {
  std::string name;
  std::optional<int> instrument;
  double velocity = 1.0;
};

// One track's words in one section, and the transposition they are played at.
struct Part {
  std::vector<Word> words;
  int transpose = 0;
  // Decides whether the next line for this track replaces the words or adds to them; see
  // AddToPart.
  bool own = false;  // written in this section rather than copied from another
};

// What a section line declares, plus the parts that the track lines below it fill in. `phrases`
// stays empty until Compile runs.
struct Section {
  std::string name;
  int bars = 0;
  int line = 0;
  int transpose = 0;
  std::optional<double> tempo;
  std::optional<double> ritardando;               // the tempo it slows (or speeds) to by its end
  std::map<int, Part> parts;                      // by track index
  std::vector<std::vector<PhraseEvent>> phrases;  // by track index, once read
};

std::string Text(const Word& word) { return std::string(word.text); }

// Holds the state that lives across lines. Tracks and instruments are referred to by index, which
// stays valid while their vectors grow; pointers to sections do not, so they are kept only while
// no section is being added.
class MusicReader {
 public:
  explicit MusicReader(Score& score) : score_(score) {}

  void Read(std::span<const Line> lines) {
    for (const Line& line : lines) ReadLine(line);
    // The last line's number is where a missing form is reported; 1 stands in when there are no
    // lines.
    Compile(lines.empty() ? 1 : lines.back().number);
  }

 private:
  void ReadLine(const Line& line) {
    // Needs a line with at least one word.
    const std::string_view directive = line.words[0].text;
    // Track names are tried before the directives, so a track can be played only below the line
    // that declares it.
    if (const auto track = FindTrack(directive)) {
      AddToPart(line, *track);
    } else if (directive == "tempo") {
      ExpectArguments(line, 1, 1, "tempo BPM (quarter notes per minute)");
      tempo_ = ReadInRange(line.words[1].text, line.number, "tempo", 20, 300);
    } else if (directive == "time") {
      ReadTime(line);
    } else if (directive == "level") {
      ExpectArguments(line, 1, 1, "level DBFS");
      score_.level = ReadInRange(line.words[1].text, line.number, "level", -40, -3);
    } else if (directive == "loop") {
      ExpectArguments(line, 0, 0, "loop on its own");
      score_.loop = true;
    } else if (directive == "echo") {
      ReadEcho(line);
    } else if (directive == "tail") {
      ExpectArguments(line, 1, 1, "tail SECONDS");
      score_.tail = ReadSeconds(line.words[1].text, line.number, "tail");
    } else if (directive == "instrument") {
      AddInstrument(line);
    } else if (directive == "drum") {
      AddDrum(line);
    } else if (directive == "track") {
      AddTrack(line);
    } else if (directive == "section") {
      AddSection(line);
    } else if (directive == "form") {
      ExpectArguments(line, 1, 1000, "form SECTION ...");
      // Several form lines join into one long order.
      form_.insert(form_.end(), line.words.begin() + 1, line.words.end());
    } else {
      Fail(line.number, "'" + Text(line.words[0]) + "' is no directive and no track of this piece");
    }
  }

  // Sets the meter and the ticks in a bar. `3/4` gives 3 beats, beat unit 4 and a bar of three
  // quarter notes in ticks. The bar length is used when compiling, so the last time line holds for
  // the whole piece.
  void ReadTime(const Line& line) {
    ExpectArguments(line, 1, 1, "time BEATS/UNIT, e.g. time 3/4");
    const std::string_view text = line.words[1].text;
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) Fail(line.number, "expected time BEATS/UNIT, e.g. time 3/4");
    const double beats = ReadInRange(text.substr(0, slash), line.number, "beats per bar", 1, 16);
    const auto unit = ParseDuration(text.substr(slash + 1));
    // ParseDuration also takes note values such as `8.`; the digits test keeps those out of the
    // meter. The cast comparison rejects beats such as 2.5.
    if (!unit || beats != static_cast<int>(beats) ||
        text.substr(slash + 1).find_first_not_of("0123456789") != std::string_view::npos) {
      Fail(line.number, "time must be whole beats over 1, 2, 4, 8 or 16, not '" + Text(line.words[1]) + "'");
    }
    score_.meter.beats = static_cast<int>(beats);
    score_.meter.beatUnit = kTicksPerWhole / *unit;
    barTicks_ = score_.meter.beats * *unit;
  }

  void ReadEcho(const Line& line) {
    ExpectArguments(line, 2, 2, "echo NOTE-VALUE FEEDBACK, e.g. echo 8. 0.3");
    // Kept in ticks because a later tempo line may still change how long they last; Compile turns
    // them into seconds.
    echoTicks_ = ParseDuration(line.words[1].text);
    if (!echoTicks_) {
      Fail(line.number, "the echo delay must be a note value such as 8 or 8., not '" + Text(line.words[1]) + "'");
    }
    score_.echo.feedback = ReadInRange(line.words[2].text, line.number, "echo feedback", 0, 0.9);
  }

  void AddInstrument(const Line& line) {
    Instrument instrument = ReadInstrument(line);
    if (FindInstrument(instrument.name)) Fail(line.number, "instrument '" + instrument.name + "' is defined twice");
    score_.instruments.push_back(std::move(instrument));
  }

  // Gives the instrument's index, looking only at those read so far.
  int InstrumentNamed(const Word& word) const {
    const auto found = FindInstrument(word.text);
    if (!found) Fail(word.line, "no instrument '" + Text(word) + "' is defined above");
    return *found;
  }

  void AddDrum(const Line& line) {
    ExpectArguments(line, 3, 4, "drum NAME INSTRUMENT PITCH [vNN]");
    const Word& name = line.words[1];
    // `r` is the rest in a phrase, so a drum of that name could not be reached.
    if (name.text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos || name.text == "r") {
      Fail(line.number, "a drum name is lower-case letters other than 'r', not '" + Text(name) + "'");
    }
    if (std::any_of(drums_.begin(), drums_.end(), [&](const Drum& d) { return d.name == name.text; })) {
      Fail(line.number, "drum '" + Text(name) + "' is defined twice");
    }
    const auto pitch = ParsePitch(line.words[3].text);
    if (!pitch) Fail(line.number, "'" + Text(line.words[3]) + "' is no pitch such as C4 or F#5");
    double velocity = 1.0;
    // Five words, counting the directive, mean that the optional loudness was written.
    if (line.words.size() == 5) velocity = RequireVelocity(line.words[4]);
    drums_.push_back({Text(name), InstrumentNamed(line.words[2]), *pitch, velocity});
  }

  static double RequireVelocity(const Word& word) {
    const auto velocity = ReadVelocity(word);
    if (!velocity) Fail(word.line, "expected a loudness such as v80, not '" + Text(word) + "'");
    return *velocity;
  }

  void AddTrack(const Line& line) {
    ExpectArguments(line, 1, 3, "track NAME [INSTRUMENT] [vNN]");
    const Word& name = line.words[1];
    // ReadLine checks tracks first, so a track called `tempo` would swallow the tempo lines after
    // it.
    if (FindTrack(name.text) || std::find(kDirectives.begin(), kDirectives.end(), name.text) != kDirectives.end()) {
      Fail(line.number, "'" + Text(name) + "' cannot name a track: it is taken");
    }
    TrackInfo track{Text(name), std::nullopt, 1.0};
    for (std::size_t i = 2; i < line.words.size(); ++i) {
      // A word that does not read as a loudness is taken for an instrument name, so the two may
      // come in either order.
      if (ReadVelocity(line.words[i])) {
        track.velocity = RequireVelocity(line.words[i]);
      } else {
        track.instrument = InstrumentNamed(line.words[i]);
      }
    }
    tracks_.push_back(std::move(track));
    // Pushed together with `tracks_`, so both lists keep the same order.
    score_.tracks.push_back(Text(name));
  }

  void AddSection(const Line& line) {
    ExpectArguments(line, 2, 6, "section NAME BARS [from=SECTION] [transpose=N] [tempo=BPM] [rit=BPM]");
    Section section;
    section.name = Text(line.words[1]);
    section.line = line.number;
    if (FindSection(section.name)) Fail(line.number, "section '" + section.name + "' is defined twice");
    const double bars = ReadInRange(line.words[2].text, line.number, "bars", 1, 256);
    if (bars != static_cast<int>(bars)) Fail(line.number, "bars must be a whole number");
    section.bars = static_cast<int>(bars);
    const Section* source = nullptr;
    for (std::size_t i = 3; i < line.words.size(); ++i) {
      const auto setting = SplitSetting(line.words[i].text);
      if (!setting) Fail(line.number, "expected setting=value, not '" + Text(line.words[i]) + "'");
      const auto [key, value] = *setting;
      if (key == "from") {
        // Points into `sections_`, so it must be used before the push_back below, which may move
        // the sections.
        source = FindSection(value);
        if (source == nullptr) Fail(line.number, "no section '" + std::string(value) + "' is defined above");
      } else if (key == "transpose") {
        section.transpose = static_cast<int>(ReadInRange(value, line.number, "transpose", -24, 24));
      } else if (key == "tempo") {
        section.tempo = ReadInRange(value, line.number, "tempo", 20, 300);
      } else if (key == "rit") {
        section.ritardando = ReadInRange(value, line.number, "rit", 20, 300);
      } else {
        Fail(line.number, "unknown section setting '" + std::string(key) + "' (from transpose tempo rit)");
      }
    }
    // Copying waits until the settings are read, because `transpose=` may stand after `from=`.
    // Tempo and ritardando are not copied.
    if (source != nullptr) CopyParts(*source, section, line.number);
    sections_.push_back(std::move(section));
  }

  // Gives the new section the source's words. Transpositions add up: a source part at 2 copied
  // with transpose=3 plays at 5. Bars must agree because a phrase has to fill its section exactly.
  static void CopyParts(const Section& source, Section& section, int line) {
    if (source.bars != section.bars) {
      Fail(line, "section " + section.name + " copies " + source.name + ", which has " + std::to_string(source.bars) +
                     " bars, not " + std::to_string(section.bars));
    }
    for (const auto& [track, part] : source.parts) {
      section.parts[track] = {part.words, part.transpose + section.transpose, false};
    }
  }

  void AddToPart(const Line& line, int track) {
    if (sections_.empty()) Fail(line.number, "track " + Text(line.words[0]) + " plays before any section line");
    Section& section = sections_.back();
    Part& part = section.parts[track];
    // The first line for a track drops a copied part and uses the section's own transposition;
    // further lines append. A part just created by the lookup above has `own` false and takes the
    // same path.
    if (!part.own) part = {{}, section.transpose, true};
    part.words.insert(part.words.end(), line.words.begin() + 1, line.words.end());
  }

  void Compile(int lastLine) {
    if (form_.empty()) Fail(lastLine, "the piece has no 'form' line naming its sections in order");
    // Each section is read once, however often the form plays it, and errors turn up even in one
    // that the form leaves out.
    for (Section& section : sections_) ReadPhrases(section);
    std::vector<const Section*> order;
    for (const Word& word : form_) {
      const Section* section = FindSection(word.text);
      if (section == nullptr) Fail(word.line, "the form names section '" + Text(word) + "', which is not defined");
      // The pointers stay good because no section is added from here on.
      order.push_back(section);
    }
    const std::vector<double> clock = Clock(order);
    int start = 0;
    for (const Section* section : order) {
      PlaceNotes(*section, start, clock);
      // `start` counts ticks from the beginning of the piece, the index that the clock uses.
      start += section->bars * barTicks_;
      score_.meter.bars += section->bars;
    }
    score_.length = clock.back();
    score_.meter.tempo = tempo_;
    // Uses the piece's tempo, not a section's: a dotted eighth at 120 BPM is 0.75 of a 0.5 s
    // quarter, so 0.375 s.
    if (echoTicks_) score_.echo.delay = *echoTicks_ * 60.0 / (tempo_ * kTicksPerQuarter);
  }

  void ReadPhrases(Section& section) {
    // One slot per track, including those declared after this section. A track without a part here
    // keeps an empty phrase and is silent.
    section.phrases.resize(tracks_.size());
    const std::string time = std::to_string(score_.meter.beats) + "/" + std::to_string(score_.meter.beatUnit);
    for (const auto& [track, part] : section.parts) {
      const TrackInfo& info = tracks_[static_cast<std::size_t>(track)];
      const PhraseContext context{info.name, section.name, info.instrument, drums_,         time,
                                  barTicks_, section.bars, info.velocity,   part.transpose, section.line};
      section.phrases[static_cast<std::size_t>(track)] = ReadPhrase(part.words, context);
    }
  }

  // Seconds at every tick of the form, following each section's tempo.
  std::vector<double> Clock(const std::vector<const Section*>& order) const {
    // Entry n is the time at which tick n begins, so the vector has one entry more than the form
    // has ticks, and the last is the total length.
    std::vector<double> clock{0.0};
    for (const Section* section : order) {
      const double from = section->tempo.value_or(tempo_);
      const double to = section->ritardando.value_or(from);
      const int ticks = section->bars * barTicks_;
      for (int tick = 0; tick < ticks; ++tick) {
        // Takes the tempo at the middle of the tick. Over four ticks from 120 to 60 that would be
        // 112.5, 97.5, 82.5 and 67.5. Without a ritardando both ends are equal and the tempo is
        // steady.
        const double bpm = from + (to - from) * (tick + 0.5) / ticks;
        clock.push_back(clock.back() + 60.0 / (bpm * kTicksPerQuarter));
      }
    }
    return clock;
  }

  void PlaceNotes(const Section& section, int start, const std::vector<double>& clock) {
    for (std::size_t track = 0; track < section.phrases.size(); ++track) {
      for (const PhraseEvent& event : section.phrases[track]) {
        // Both indexes stay inside the clock because ReadPhrase accepts a phrase only if it fills
        // the section's bars exactly; a note ending with the piece uses the extra last entry.
        const auto first = static_cast<std::size_t>(start) + static_cast<std::size_t>(event.start);
        const auto last = first + static_cast<std::size_t>(event.length);
        // The length is a difference of two clock times, so a note held through a ritardando
        // stretches with it.
        score_.notes.push_back({event.instrument, static_cast<int>(track), event.pitches, clock[first],
                                clock[last] - clock[first], event.velocity, 0.0, event.line, event.drum});
      }
    }
  }

  std::optional<int> FindTrack(std::string_view name) const {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
      if (tracks_[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
  }
  std::optional<int> FindInstrument(std::string_view name) const {
    for (std::size_t i = 0; i < score_.instruments.size(); ++i) {
      if (score_.instruments[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
  }
  // Null if there is no such section. The pointer holds until the next section is added.
  const Section* FindSection(std::string_view name) const {
    for (const Section& section : sections_) {
      if (section.name == name) return &section;
    }
    return nullptr;
  }

  Score& score_;
  // Quarter notes per minute, for sections without a tempo of their own.
  double tempo_ = 120.0;
  // A bar lasts a whole note until a time line says otherwise.
  int barTicks_ = kTicksPerWhole;
  std::optional<int> echoTicks_;
  std::vector<TrackInfo> tracks_;
  std::vector<Drum> drums_;
  std::vector<Section> sections_;
  std::vector<Word> form_;
};

}  // namespace

// Settings, instruments and track names reach `score` as their lines are read; notes, length and
// tempo follow at the end.
void ReadMusic(std::span<const Line> lines, Score& score) { MusicReader(score).Read(lines); }

}  // namespace synth
