#pragma once
#include <string_view>
#include <vector>

namespace synth {

// A word of a score with the line it stands on. Words view the score text,
// which must outlive them.
struct Word {
  std::string_view text;
  int line = 0;
};

struct Line {
  int number = 0;
  std::vector<Word> words;
};

// Splits a score into its non-empty lines of words. Words are separated by
// blanks; the marks | [ ] ( stand alone, and so does ) with a repeat count
// such as ")x2". A word starting with # comments out the rest of the line
// (a # inside a word, as in F#5, is part of it).
std::vector<Line> SplitLines(std::string_view text);

}  // namespace synth
