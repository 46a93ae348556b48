/*
 * Feeds small score texts to the reader and checks the notes, settings and errors that come back.
 * Two music tests put a shared header before their body and compare times in seconds, worked out
 * by hand from the tempo. Effects have a test of their own, as their tones are timed in seconds
 * and not in bars. Malformed texts run through one parameterized test, which expects a ScoreError
 * with file name, line and a part of the message. The last test loads real paths, where reading
 * itself can fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "synth/ScoreError.h"
#include "synth/ScoreReader.h"

namespace {

// At 120 quarter notes a minute a quarter lasts half a second.
constexpr const char* kHeader =
    "music\n"
    "tempo 120\n"
    "instrument lead square\n"
    "instrument kick sine\n"
    "drum k kick C2 v50\n"
    "track lead lead\n"
    "track drums\n";

synth::Score Music(const std::string& body) { return synth::ParseScore(std::string(kHeader) + body, "test.score"); }

// Start and length are in seconds, pitches in semitones with C4 at 60. A note without a v mark has
// velocity 1.0; v50 gives 0.5.
struct Expected {
  double start;
  double length;
  std::vector<double> pitches;
  double velocity = 1.0;
};

// Tracks are numbered in the order of their track lines, so with the shared header 0 is lead and 1
// is drums.
void ExpectNotes(const synth::Score& score, int track, const std::vector<Expected>& expected) {
  std::vector<const synth::Note*> notes;
  for (const synth::Note& note : score.notes) {
    if (note.track == track) notes.push_back(&note);
  }
  // The counts must agree before the loop indexes both lists together. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    EXPECT_NEAR(notes[i]->start, expected[i].start, 1e-9);
    EXPECT_NEAR(notes[i]->length, expected[i].length, 1e-9);
    EXPECT_EQ(notes[i]->pitches, expected[i].pitches);
    EXPECT_DOUBLE_EQ(notes[i]->velocity, expected[i].velocity);
  }
}

// In the lead's first bar D4 has no length and takes over the eighth of C4, 0.25 s. The chord at
// 1.5 lasts a quarter plus the tied eighth, 0.5 + 0.25 = 0.75. Three triplet eighths share one
// quarter, 0.5 / 3 = 1/6 s each. A4 as 2+8 lasts 1.0 + 0.25 and ends at 4.0, the end of the second
// bar.
TEST(ScoreReaderTest, PlacesNotesChordsTiesRestsAndRepeats) {
  const synth::Score score = Music(
      "section s 2\n"
      "lead | C4 8 D4 E4 4. r 8 [C4 E4 G4] 4 | ~ 8 (G4 8t)x3 v50 A4 2+8 |\n"
      "drums | k 2 [k k] 2 | r 1 |\n"
      "form s\n");
  ExpectNotes(score, 0,
              {{0.0, 0.25, {60}},
               {0.25, 0.25, {62}},
               {0.5, 0.75, {64}},
               {1.5, 0.75, {60, 64, 67}},  // tied over the bar line
               {2.25, 1.0 / 6, {67}},
               {2.25 + 1.0 / 6, 1.0 / 6, {67}},
               {2.25 + 2.0 / 6, 1.0 / 6, {67}},
               {2.75, 1.25, {69}, 0.5}});
  // A bracket of drums becomes one note per hit, both at 1.0, while a bracket of pitches stays a
  // single note. The 0.5 comes from v50 on the header's drum line.
  ExpectNotes(score, 1, {{0.0, 1.0, {36}, 0.5}, {1.0, 1.0, {36}, 0.5}, {1.0, 1.0, {36}, 0.5}});
  EXPECT_EQ(score.notes[0].instrument, 0);
  // The last note listed is a kick although A4 starts later, so the list as a whole is not sorted
  // by start time.
  EXPECT_EQ(score.notes.back().instrument, 1);
  EXPECT_NEAR(score.length, 4.0, 1e-9);
  EXPECT_EQ(score.meter.bars, 2);
}

// Section b keeps a's drums but has its own lead line, which is transposed too: E4 is 64, plus 2
// gives 66. Section c takes its lead from a, 60 - 12 = 48. Its tempo ends with it, as the a that
// follows lasts 1.5 s again.
TEST(ScoreReaderTest, FormCopiesTranspositionAndTempoChanges) {
  const synth::Score score = Music(
      "time 3/4\n"
      "section a 1\n"
      "lead C4 2.\n"
      "drums k 2.\n"
      "section b 1 from=a transpose=2\n"
      "lead E4 2.\n"
      "section c 1 from=a transpose=-12 tempo=60\n"
      "section slow 2 rit=60\n"
      "lead C4 2. | C4 2.\n"
      "form a b c a slow\n");
  // a: 1.5 s, b: 1.5 s, c at 60 bpm: 3 s, a: 1.5 s, then two bars slowing from 120 to 60,
  // which last 6 ln(120/90) and 6 ln(90/60) seconds.
  std::vector<synth::Note> lead;
  for (const synth::Note& note : score.notes) {
    if (note.track == 0) lead.push_back(note);
  }
  ASSERT_EQ(lead.size(), 6U);
  // The tempo falls by 10 with each of the six quarters and so passes 90 at the bar line. These
  // times are rounded to four decimals, hence the wider tolerance below.
  const std::vector<Expected> expected = {{0.0, 1.5, {60}}, {1.5, 1.5, {66}},    {3.0, 3.0, {48}},
                                          {6.0, 1.5, {60}}, {7.5, 1.7261, {60}}, {9.2261, 2.4328, {60}}};
  for (std::size_t i = 0; i < lead.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    EXPECT_NEAR(lead[i].start, expected[i].start, 1e-3);
    EXPECT_NEAR(lead[i].length, expected[i].length, 1e-3);
    EXPECT_EQ(lead[i].pitches, expected[i].pitches);
  }
  EXPECT_NEAR(score.length, 9.2261 + 2.4328, 1e-3);
  // Drums keep their pitch in transposed copies.
  int drumHits = 0;
  for (const synth::Note& note : score.notes) {
    if (note.track == 1) {
      EXPECT_EQ(note.pitches, std::vector<double>{36});
      ++drumHits;
    }
  }
  // One hit each from a, b, c and the second a. The section slow copies nothing and has no drums
  // line, so it adds none.
  EXPECT_EQ(drumHits, 4);
  EXPECT_EQ(score.meter.bars, 6);
  EXPECT_EQ(score.meter.beats, 3);
  EXPECT_EQ(score.meter.beatUnit, 4);
}

TEST(ScoreReaderTest, ReadsInstrumentsAndPieceSettings) {
  const synth::Score score = synth::ParseScore(
      "music  # comments may follow anything\n"
      "tempo 90\n"
      "loop\n"
      "level -20\n"
      "echo 8. 0.25\n"
      "instrument pad saw duty=0.3 pwm=2:0.1 a=5ms d=0.1 s=0.5 r=200ms vol=0.4 vib=5:0.2:0.3 slide=-3:0.05 "
      "detune=8 gate=0.8 arp=20 echo=0.5 lp=2000 hp=100\n"
      "track t pad\n"
      "section s 1\n"
      "t C4 1\n"
      "form s\n",
      "dir/Tune.score");
  EXPECT_EQ(score.name, "Tune");
  EXPECT_TRUE(score.loop);
  EXPECT_EQ(score.level, -20.0);
  // The echo delay is written as a note length and follows the tempo: a dotted eighth is 0.75 of a
  // quarter, and a quarter at 90 lasts 60 / 90 s, which makes 0.5 s.
  EXPECT_NEAR(score.echo.delay, 0.75 * 60.0 / 90.0, 1e-9);
  EXPECT_EQ(score.echo.feedback, 0.25);
  ASSERT_EQ(score.instruments.size(), 1U);
  const synth::Instrument& pad = score.instruments[0];
  EXPECT_EQ(pad.waveform, synth::Waveform::Saw);
  EXPECT_EQ(pad.duty, 0.3);
  EXPECT_EQ(pad.pwmRate, 2.0);
  EXPECT_EQ(pad.pwmDepth, 0.1);
  EXPECT_DOUBLE_EQ(pad.envelope.attack, 0.005);
  EXPECT_EQ(pad.envelope.decay, 0.1);
  EXPECT_EQ(pad.envelope.sustain, 0.5);
  EXPECT_DOUBLE_EQ(pad.envelope.release, 0.2);
  EXPECT_EQ(pad.volume, 0.4);
  EXPECT_EQ(pad.vibratoRate, 5.0);
  EXPECT_EQ(pad.vibratoDepth, 0.2);
  EXPECT_EQ(pad.vibratoDelay, 0.3);
  EXPECT_EQ(pad.slide, -3.0);
  EXPECT_EQ(pad.slideTime, 0.05);
  EXPECT_EQ(pad.detune, 8.0);
  EXPECT_EQ(pad.gate, 0.8);
  EXPECT_EQ(pad.arpeggioRate, 20.0);
  EXPECT_EQ(pad.echoSend, 0.5);
  EXPECT_EQ(pad.lowPass, 2000.0);
  EXPECT_EQ(pad.highPass, 100.0);
}

// Without at=, a tone here starts at the end of the tone or rest written before it. The first ends
// at 0.1, the rest moves on to 0.12, and the second lasts until 0.17. The tone on b is placed at 0
// and ends at 0.2, where the final tone starts.
TEST(ScoreReaderTest, EffectTonesFollowOneAnotherUnlessPlaced) {
  const synth::Score score = synth::ParseScore(
      "effect\n"
      "instrument a square\n"
      "instrument b noise\n"
      "tone a C5 0.1\n"
      "rest 20ms\n"
      "tone a C5>C6 50ms v40\n"
      "tone b [C4 E4] 0.2 at=0\n"
      "tone a G5 0.1\n",
      "Blip.score");
  EXPECT_EQ(score.kind, synth::ScoreKind::Effect);
  EXPECT_EQ(score.tracks, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(score.notes.size(), 4U);
  EXPECT_DOUBLE_EQ(score.notes[1].start, 0.12);
  EXPECT_DOUBLE_EQ(score.notes[1].length, 0.05);
  EXPECT_EQ(score.notes[1].glide, 12.0);
  EXPECT_EQ(score.notes[1].velocity, 0.4);
  EXPECT_EQ(score.notes[2].start, 0.0);
  EXPECT_EQ(score.notes[2].pitches, (std::vector<double>{60, 64}));
  EXPECT_EQ(score.notes[2].track, 1);
  EXPECT_DOUBLE_EQ(score.notes[3].start, 0.2);
  EXPECT_DOUBLE_EQ(score.length, 0.3);
  EXPECT_EQ(score.level, -16.0);
}

struct BadScore {
  const char* text;
  int line;
  const char* message;
};

// GoogleTest finds this through the argument's namespace and shows a failing case with it;
// otherwise it would print the struct as raw bytes.
void PrintTo(const BadScore& bad, std::ostream* out) { *out << "line " << bad.line << ": " << bad.message; }

class BadScoreTest : public testing::TestWithParam<BadScore> {};

// The line is checked both in line() and in the message, as the two must agree. An exception of
// another type is not caught here and fails the test.
TEST_P(BadScoreTest, IsRefusedWithFileAndLine) {
  const BadScore& bad = GetParam();
  try {
    synth::ParseScore(bad.text, "bad.score");
    FAIL() << "accepted:\n" << bad.text;
  } catch (const synth::ScoreError& error) {
    const std::string prefix = "bad.score:" + std::to_string(bad.line) + ": ";
    const std::string what = error.what();
    EXPECT_EQ(error.line(), bad.line) << what;
    EXPECT_EQ(what.substr(0, prefix.size()), prefix) << what;
    EXPECT_NE(what.find(bad.message), std::string::npos) << what;
  }
}

#define MUSIC "music\ninstrument i square\ntrack t i\ntrack d\n"
INSTANTIATE_TEST_SUITE_P(
    Music, BadScoreTest,
    testing::Values(BadScore{"", 1, "the score is empty"},
                    BadScore{"\n# only a comment\ntempo 100\n", 3, "starts with a line 'music' or 'effect'"},
                    BadScore{MUSIC "section s 1\nt | C4 4 C4 C4 |\nform s\n", 6,
                             "bar 1 of track t in section s is 3/4 long; a bar of 4/4 is 1"},
                    BadScore{MUSIC "section s 1\nt C4 2.\nt C4 2\nform s\n", 7, "'C4' runs past the end of bar 1"},
                    BadScore{MUSIC "section s 2\nt C4 1\nform s\n", 6,
                             "track t in section s fills 1 bars; the section has 2"},
                    BadScore{MUSIC "section s 1\nt C4 2 H4 2\nform s\n", 6, "'H4' is no pitch, drum"},
                    BadScore{MUSIC "section s 1\nt C4 2 2\nform s\n", 6, "the length '2' stands alone"},
                    BadScore{MUSIC "section s 1\nt C4 D4 1\nform s\n", 6, "'C4' needs a length"},
                    BadScore{MUSIC "section s 1\nt ~ 1\nform s\n", 6, "a tie '~' holds on the notes before it"},
                    BadScore{MUSIC "section s 1\nt (C4 4 C4 4 x2\nform s\n", 6, "'(' without a ')xN'"},
                    BadScore{MUSIC "section s 1\nt C4 1 )x2\nform s\n", 6, "')x2' without a '('"},
                    BadScore{MUSIC "section s 1\nt [C4 E4 1\nform s\n", 6, "'[' without a ']'"},
                    BadScore{MUSIC "section s 1\nd C4 1\nform s\n", 6, "pitch C4 in track d, which has no instrument"},
                    BadScore{MUSIC "section s 1\nt C4 1\n", 6, "no 'form' line"},
                    BadScore{MUSIC "section s 1\nt C4 1\nform s z\n", 7, "section 'z', which is not defined"},
                    BadScore{MUSIC "section a 1\nt C4 1\nsection b 2 from=a\n", 7, "copies a, which has 1 bars, not 2"},
                    BadScore{MUSIC "t C4 1\n", 5, "plays before any section"},
                    BadScore{MUSIC "tempo fast\n", 5, "tempo must be a number, not 'fast'"},
                    BadScore{MUSIC "time 3/5\n", 5, "time must be whole beats over 1, 2, 4, 8 or 16"},
                    BadScore{MUSIC "track u nothing\n", 5, "no instrument 'nothing'"},
                    BadScore{MUSIC "drum R i C4\n", 5, "a drum name is lower-case letters"},
                    BadScore{MUSIC "instrument j buzz\n", 5, "unknown waveform 'buzz'"},
                    BadScore{MUSIC "instrument j sine fuzz=2\n", 5, "unknown instrument setting 'fuzz'"},
                    BadScore{MUSIC "instrument j sine duty=2\n", 5, "duty must lie between 0.02 and 0.98, not '2'"},
                    BadScore{MUSIC "instrument j sine vib=5\n", 5, "vib (rate:depth[:delay]) takes 2 to 3 values"},
                    BadScore{MUSIC "instrument j sine a=soon\n", 5, "attack a must be a time"},
                    BadScore{MUSIC "instrument i sine\n", 5, "instrument 'i' is defined twice"},
                    BadScore{MUSIC "bogus 1\n", 5, "'bogus' is no directive and no track"}),
    [](const testing::TestParamInfo<BadScore>& tested) { return "Case" + std::to_string(tested.index); });

// The prefixes Music and Effect keep the test names apart, as both lists number their cases from
// Case0.
INSTANTIATE_TEST_SUITE_P(
    Effect, BadScoreTest,
    testing::Values(BadScore{"effect\ninstrument i square\n", 2, "the effect has no 'tone' line"},
                    BadScore{"effect\ntone i C4 0.1\n", 2, "no instrument 'i'"},
                    BadScore{"effect\ninstrument i square\ntone i C4>Q5 0.1\n", 3, "'Q5' is no pitch"},
                    BadScore{"effect\ninstrument i square\ntone i C4 soon\n", 3, "the tone's length must be a time"},
                    BadScore{"effect\ninstrument i square\ntone i C4 0.1 loud\n", 3, "'loud' is neither"},
                    BadScore{"effect\ninstrument i square\nsection s 1\n", 3, "'section' is no effect directive"}),
    [](const testing::TestParamInfo<BadScore>& tested) { return "Case" + std::to_string(tested.index); });
#undef MUSIC

TEST(ScoreReaderTest, FilesAreNamedInTheirErrors) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "Broken.score";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded. Only its fourth line is wrong.
  std::ofstream(file) << "effect\ninstrument i square\ntone i C4 0.1\ntone j C4 0.1\n";
  try {
    synth::LoadScore(file);
    FAIL() << "accepted";
  } catch (const synth::ScoreError& error) {
    EXPECT_EQ(std::string(error.what()), file.string() + ":4: no instrument 'j' is defined above");
  }
  try {
    synth::LoadScore(dir.path() / "Missing.score");
    FAIL() << "accepted";
  } catch (const synth::ScoreError& error) {
    EXPECT_NE(std::string(error.what()).find("Missing.score"), std::string::npos);
  }
  // A device would be read for ever.
  try {
    synth::LoadScore("/dev/zero");
    FAIL() << "accepted";
  } catch (const synth::ScoreError& error) {
    EXPECT_EQ(std::string(error.what()),
              "/dev/zero:0: cannot read the score: the file is not a regular file (a folder, device or pipe)");
  }
}

}  // namespace
