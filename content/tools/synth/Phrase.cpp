/*
 * Turns a track's words for one section into events timed in ticks. Repeats are written out first,
 * so the reader sees a flat list of words and walks it once, carrying the loudness, the last
 * length and the position in the bar from word to word. Finished events are kept by index so that
 * a tie can lengthen them later. The phrase is accepted only if it fills the section's bars
 * exactly.
 */
#include "synth/Phrase.h"

#include "synth/Duration.h"
#include "synth/Pitch.h"
#include "synth/ScoreError.h"
#include "synth/Values.h"

namespace synth {
namespace {

// Limit for one repeat; nested repeats multiply.
constexpr int kMostRepeats = 64;

std::string Text(const Word& word) { return std::string(word.text); }

bool IsRepeatEnd(const Word& word) { return word.text.starts_with(")"); }

int RepeatCount(const Word& word) {
  const auto digits = word.text.substr(1);
  // The count is part of the closing word, so `)x2` passes and `) x2` does not.
  if (!digits.starts_with("x")) Fail(word.line, "')' closes a repeat and needs a count such as ')x2'");
  const double count = ReadInRange(digits.substr(1), word.line, "a repeat count", 1, kMostRepeats);
  return static_cast<int>(count);
}

// Copies words[at...] up to the matching ")xN" (or the end) into `out`, with repeats written out.
std::size_t Expand(std::span<const Word> words, std::size_t at, std::vector<Word>& out, const Word* opening) {
  while (at < words.size()) {
    const Word& word = words[at++];
    if (IsRepeatEnd(word)) {
      if (opening == nullptr) Fail(word.line, "'" + Text(word) + "' without a '(' before it");
      // Gives back the index of the closing word itself, so that the caller can read its count.
      return at - 1;
    }
    if (word.text != "(") {
      out.push_back(word);
      continue;
    }
    std::vector<Word> inner;
    // An inner repeat is unrolled before the outer one copies it: `( a ( b )x2 )x3` becomes a b b
    // three times. A missing end fails inside this call, so the closing word read next exists.
    at = Expand(words, at, inner, &word);
    const int count = RepeatCount(words[at++]);
    for (int i = 0; i < count; ++i) out.insert(out.end(), inner.begin(), inner.end());
  }
  if (opening != nullptr) Fail(opening->line, "'(' without a ')xN' after it");
  return at;
}

// Reads the flat word list once. It keeps a reference to the context and a view of the words, so
// both must outlive it.
class PhraseReader {
 public:
  PhraseReader(std::span<const Word> words, const PhraseContext& context)
      : words_(words), context_(context), velocity_(context.velocity) {}

  std::vector<PhraseEvent> Read() {
    while (at_ < words_.size()) ReadNext();
    // A part without words has no line of its own, so the section's line is reported.
    const int line = words_.empty() ? context_.line : words_.back().line;
    if (barFill_ != 0) Fail(line, "the last bar of " + Where() + " is " + Short());
    // Placing the notes on the clock depends on this: no event may end beyond its section.
    if (bar_ != context_.bars) {
      Fail(line, "track " + context_.track + " in section " + context_.section + " fills " + std::to_string(bar_) +
                     " bars; the section has " + std::to_string(context_.bars));
    }
    return std::move(events_);
  }

 private:
  std::string Where() const {
    return "bar " + std::to_string(bar_ + 1) + " of track " + context_.track + " in section " + context_.section;
  }
  std::string Short() const {
    return DescribeTicks(barFill_) + " long; a bar of " + context_.timeSignature + " is " +
           DescribeTicks(context_.barTicks);
  }

  void ReadNext() {
    const Word& word = words_[at_];
    if (word.text == "|") {
      // A bar line only checks. A full bar has already set the fill back to 0, so leaving the line
      // out changes nothing.
      if (barFill_ != 0) Fail(word.line, Where() + " is " + Short());
      ++at_;
      return;
    }
    if (const auto velocity = ReadVelocity(word)) {
      // Replaces the track's loudness rather than scaling it, and holds until the next such word.
      velocity_ = *velocity;
      ++at_;
      return;
    }
    if (word.text == "r") {
      ++at_;
      // Nothing sounds in a rest, so a tie right after it is refused.
      last_.clear();
      Advance(word, ReadLength(word));
      return;
    }
    if (word.text == "~") {
      ++at_;
      if (last_.empty()) Fail(word.line, "a tie '~' holds on the notes before it, but there are none");
      const int length = ReadLength(word);
      // Lengthens the existing events instead of adding new ones, so the note is not struck again.
      // `last_` is kept, and several ties in a row go on holding the same notes.
      for (const std::size_t index : last_) events_[index].length += length;
      Advance(word, length);
      return;
    }
    ReadSound(word);
  }

  // A note, drum hit or chord, then its length.
  void ReadSound(const Word& first) {
    std::vector<const Word*> items;
    if (first.text == "[") {
      ++at_;
      while (at_ < words_.size() && words_[at_].text != "]") items.push_back(&words_[at_++]);
      if (at_ == words_.size()) Fail(first.line, "'[' without a ']' after it");
      if (items.empty()) Fail(first.line, "an empty chord '[ ]'");
      ++at_;
    } else {
      items.push_back(&words_[at_++]);
    }
    const int length = ReadLength(first);
    last_.clear();
    // Gathers a chord's pitches into one event. Index 0 is a mere filler for a track without an
    // instrument: AddItem refuses pitches there, so the event is then dropped.
    PhraseEvent pitched{position_, length, context_.instrument.value_or(0), {}, velocity_, first.line, {}};
    for (const Word* item : items) AddItem(*item, length, pitched);
    if (!pitched.pitches.empty()) {
      // Drum hits in the same chord have already put their own indexes here, so a tie holds both
      // kinds.
      last_.push_back(events_.size());
      events_.push_back(std::move(pitched));
    }
    Advance(first, length);
  }

  void AddItem(const Word& item, int length, PhraseEvent& pitched) {
    if (const auto pitch = ParsePitch(item.text)) {
      if (!context_.instrument) {
        Fail(item.line,
             "pitch " + Text(item) + " in track " + context_.track + ", which has no instrument (drums only)");
      }
      // Transposition moves pitches only; drums keep the pitch they were defined with.
      pitched.pitches.push_back(*pitch + context_.transpose);
      return;
    }
    for (const Drum& drum : context_.drums) {
      if (drum.name == item.text) {
        last_.push_back(events_.size());
        events_.push_back({position_,
                           length,
                           drum.instrument,
                           {static_cast<double>(drum.pitch)},
                           velocity_ * drum.velocity,
                           item.line,
                           drum.name});
        return;
      }
    }
    // Tested only to give a clearer message, for instance for a length written inside a chord.
    if (ParseDuration(item.text)) {
      Fail(item.line, "the length '" + Text(item) + "' stands alone; a length follows a note, chord, rest or tie");
    }
    Fail(item.line, "'" + Text(item) + "' is no pitch, drum, rest 'r', tie '~', loudness 'v80' or length");
  }

  // The length written after the element that started at `element`, or the one before.
  int ReadLength(const Word& element) {
    if (at_ < words_.size()) {
      if (const auto ticks = ParseDuration(words_[at_].text)) {
        ++at_;
        // Remembered across bars, and also after rests and ties: in `C4 4 D4` both notes last a
        // quarter.
        length_ = *ticks;
        return *ticks;
      }
    }
    if (length_ == 0) {
      Fail(element.line, "'" + Text(element) + "' needs a length such as 4, 8., 8t or 2+8 (later ones may repeat it)");
    }
    return length_;
  }

  void Advance(const Word& element, int length) {
    position_ += length;
    barFill_ += length;
    // Checked before `bar_` moves on, so the message names the bar that overflowed. In 4/4, a half
    // note on the last beat makes five quarters and fails.
    if (barFill_ > context_.barTicks) {
      Fail(element.line, "'" + Text(element) + "' runs past the end of " + Where() + "; tie it over with '~'");
    }
    if (barFill_ == context_.barTicks) {
      barFill_ = 0;
      ++bar_;
    }
  }

  std::span<const Word> words_;
  const PhraseContext& context_;
  std::size_t at_ = 0;
  std::vector<PhraseEvent> events_;
  // Indexes rather than pointers, because `events_` may move as it grows.
  std::vector<std::size_t> last_;  // events a tie would hold on
  double velocity_;
  // Ticks; 0 means that no length has been written yet.
  int length_ = 0;
  int position_ = 0;
  int barFill_ = 0;
  int bar_ = 0;
};

}  // namespace

std::vector<PhraseEvent> ReadPhrase(std::span<const Word> words, const PhraseContext& context) {
  std::vector<Word> expanded;
  Expand(words, 0, expanded, nullptr);
  return PhraseReader(expanded, context).Read();
}

}  // namespace synth
