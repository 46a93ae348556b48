/*
 * Cuts the text into numbered lines and these into words, without checking that the words make
 * sense.
 */
#include "synth/Tokens.h"

namespace synth {
namespace {

// Counting '\r' as a blank makes Windows line ends disappear.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsMark(char c) { return c == '|' || c == '[' || c == ']' || c == '(' || c == ')'; }

// The end of the word starting at `at`.
std::size_t WordEnd(std::string_view line, std::size_t at) {
  // ")x2" is one word, but ")2" becomes ")" and "2". A ")x" without digits also passes as one
  // word.
  if (line[at] == ')') {
    std::size_t end = at + 1;
    if (end < line.size() && line[end] == 'x') {
      ++end;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    }
    return end;
  }
  if (IsMark(line[at])) return at + 1;
  std::size_t end = at;
  while (end < line.size() && !IsBlank(line[end]) && !IsMark(line[end])) ++end;
  return end;
}

std::vector<Word> SplitWords(std::string_view line, int number) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    // Tested only where a word starts, so the # in "F#5" is taken in by WordEnd before it gets
    // here.
    if (line[at] == '#') break;
    const std::size_t end = WordEnd(line, at);
    words.push_back({line.substr(at, end - at), number});
    at = end;
  }
  return words;
}

}  // namespace

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  while (!text.empty()) {
    // Counted before empty lines are dropped, so the numbers match the file.
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    auto words = SplitWords(line, number);
    if (!words.empty()) lines.push_back({number, std::move(words)});
  }
  return lines;
}

}  // namespace synth
