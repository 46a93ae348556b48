/*
 * Turns one line of words into an Instrument: the second word names it, the third picks the
 * waveform, and the rest are key=value settings. Settings are looked up in a table whose entry
 * parses the value, checks it and stores it in the matching field. They apply in written order, so
 * a repeated key overwrites the earlier value, and a key left out keeps the struct's default.
 * Attack and release are raised to their floors at the end. Bad input goes to Fail with the line
 * number, and the code after those calls relies on Fail not returning.
 */
#include "synth/InstrumentReader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "synth/ScoreError.h"
#include "synth/Values.h"

namespace synth {
namespace {

// Seconds; anything faster clicks.
constexpr double kShortestAttack = 0.0005;
// Seconds; the lower bound for the release, applied once the settings are read.
constexpr double kShortestRelease = 0.001;

struct WaveformName {
  std::string_view name;
  Waveform waveform;
};
// Names must match exactly, so `Square` is refused. A new entry also belongs in the list that
// ReadWaveform spells out in its message.
constexpr std::array<WaveformName, 6> kWaveforms = {{{"square", Waveform::Square},
                                                     {"triangle", Waveform::Triangle},
                                                     {"saw", Waveform::Saw},
                                                     {"sine", Waveform::Sine},
                                                     {"noise", Waveform::Noise},
                                                     {"metal", Waveform::Metal}}};

Waveform ReadWaveform(const Word& word) {
  for (const auto& [name, waveform] : kWaveforms) {
    if (word.text == name) return waveform;
  }
  Fail(word.line, "unknown waveform '" + std::string(word.text) + "' (square, triangle, saw, sine, noise, metal)");
}

// Reads "a:b" or "a:b:c": between `least` and `most` numbers joined by ':'.
std::vector<double> ReadFields(std::string_view text, int line, std::string_view what, std::size_t least,
                               std::size_t most) {
  const auto fields = SplitFields(text);
  // Both limits are inclusive. With limits 2 and 3 the message says "2 to 3 values", with 2 and 2
  // just "2 values".
  if (fields.size() < least || fields.size() > most) {
    const std::string count = std::to_string(least) + (least == most ? "" : " to " + std::to_string(most));
    Fail(line, std::string(what) + " takes " + count + " values joined by ':', not '" + std::string(text) + "'");
  }
  std::vector<double> values;
  values.reserve(fields.size());
  for (const auto field : fields) values.push_back(ReadNumber(field, line, what));
  return values;
}

struct Setting {
  std::string_view key;
  std::function<void(Instrument&, std::string_view, int)> apply;
};

// Built on the first call and shared by later ones. An entry's function receives the instrument,
// the text after '=' and the line number for messages.
const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      {"duty", [](Instrument& i, std::string_view v, int l) { i.duty = ReadInRange(v, l, "duty", 0.02, 0.98); }},
      {"pwm",
       [](Instrument& i, std::string_view v, int l) {
         // Exactly two fields get past ReadFields, so both indexes exist: `pwm=3:0.2` stores rate
         // 3 and depth 0.2.
         const auto f = ReadFields(v, l, "pwm (rate:depth)", 2, 2);
         i.pwmRate = f[0];
         i.pwmDepth = f[1];
       }},
      {"a", [](Instrument& i, std::string_view v, int l) { i.envelope.attack = ReadSeconds(v, l, "attack a"); }},
      {"d", [](Instrument& i, std::string_view v, int l) { i.envelope.decay = ReadSeconds(v, l, "decay d"); }},
      {"s",
       [](Instrument& i, std::string_view v, int l) { i.envelope.sustain = ReadInRange(v, l, "sustain s", 0, 1); }},
      {"r", [](Instrument& i, std::string_view v, int l) { i.envelope.release = ReadSeconds(v, l, "release r"); }},
      {"vol", [](Instrument& i, std::string_view v, int l) { i.volume = ReadInRange(v, l, "vol", 0, 2); }},
      {"vib",
       [](Instrument& i, std::string_view v, int l) {
         const auto f = ReadFields(v, l, "vib (rate:depth[:delay])", 2, 3);
         i.vibratoRate = f[0];
         i.vibratoDepth = f[1];
         // The delay is optional: `vib=5:0.3` leaves it unchanged, `vib=5:0.3:0.2` sets it to 0.2
         // seconds.
         if (f.size() == 3) i.vibratoDelay = f[2];
       }},
      {"slide",
       [](Instrument& i, std::string_view v, int l) {
         const auto f = ReadFields(v, l, "slide (semitones:seconds)", 2, 2);
         i.slide = f[0];
         i.slideTime = f[1];
       }},
      {"detune", [](Instrument& i, std::string_view v, int l) { i.detune = ReadInRange(v, l, "detune", 0, 100); }},
      {"gate", [](Instrument& i, std::string_view v, int l) { i.gate = ReadInRange(v, l, "gate", 0.05, 1); }},
      {"arp", [](Instrument& i, std::string_view v, int l) { i.arpeggioRate = ReadInRange(v, l, "arp", 1, 200); }},
      {"echo", [](Instrument& i, std::string_view v, int l) { i.echoSend = ReadInRange(v, l, "echo", 0, 1); }},
      {"lp", [](Instrument& i, std::string_view v, int l) { i.lowPass = ReadInRange(v, l, "lp", 20, 20000); }},
      {"hp", [](Instrument& i, std::string_view v, int l) { i.highPass = ReadInRange(v, l, "hp", 20, 20000); }},
  };
  return settings;
}

void ApplySetting(Instrument& instrument, const Word& word) {
  const auto setting = SplitSetting(word.text);
  if (!setting) Fail(word.line, "expected setting=value, not '" + std::string(word.text) + "'");
  for (const Setting& known : Settings()) {
    if (known.key == setting->first) {
      known.apply(instrument, setting->second, word.line);
      return;
    }
  }
  // No key matched. The list in the message comes from the same table, so a new setting shows up
  // in it by itself.
  std::string keys;
  for (const Setting& known : Settings()) keys += (keys.empty() ? "" : " ") + std::string(known.key);
  Fail(word.line, "unknown instrument setting '" + std::string(setting->first) + "' (" + keys + ")");
}

}  // namespace

Instrument ReadInstrument(const Line& line) {
  // Word 0 is the directive, so a name and a waveform make three words the minimum; the indexing
  // below depends on this.
  if (line.words.size() < 3) Fail(line.number, "expected instrument NAME WAVEFORM setting=value ...");
  Instrument instrument;
  instrument.name = std::string(line.words[1].text);
  instrument.waveform = ReadWaveform(line.words[2]);
  for (std::size_t i = 3; i < line.words.size(); ++i) ApplySetting(instrument, line.words[i]);
  // Done last so that neither a written value nor a default stays below the floor: an attack of 0
  // becomes 0.0005 s.
  instrument.envelope.attack = std::max(instrument.envelope.attack, kShortestAttack);
  instrument.envelope.release = std::max(instrument.envelope.release, kShortestRelease);
  return instrument;
}

}  // namespace synth
