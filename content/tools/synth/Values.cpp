/*
 * Turns words of a score into checked values. Failures go through Fail with the line they were
 * given, while ReadVelocity and SplitSetting return nullopt for a word of another shape, so that a
 * caller can try it as something else.
 */
#include "synth/Values.h"

#include <charconv>
#include <sstream>
#include <string>

#include "synth/ScoreError.h"

namespace synth {
namespace {

std::optional<double> ParseDouble(std::string_view text) {
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "12a" is refused rather than read as 12.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string Shown(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

double ReadNumber(std::string_view text, int line, std::string_view what) {
  const auto value = ParseDouble(text);
  if (!value) Fail(line, std::string(what) + " must be a number, not " + Quoted(text));
  return *value;
}

double ReadSeconds(std::string_view text, int line, std::string_view what) {
  double scale = 1.0;
  // "ms" has to be tested first, because it ends in "s" as well. "80ms" becomes 80 * 0.001 = 0.08.
  if (text.ends_with("ms")) {
    text.remove_suffix(2);
    scale = 0.001;
  } else if (text.ends_with("s")) {
    text.remove_suffix(1);
  }
  const auto value = ParseDouble(text);
  if (!value || *value < 0.0) {
    Fail(line, std::string(what) + " must be a time such as 0.2 or 80ms, not " + Quoted(text));
  }
  return *value * scale;
}

double ReadInRange(std::string_view text, int line, std::string_view what, double low, double high) {
  const double value = ReadNumber(text, line, what);
  // Both limits are allowed values.
  if (value < low || value > high) {
    Fail(line, std::string(what) + " must lie between " + Shown(low) + " and " + Shown(high) + ", not " + Quoted(text));
  }
  return value;
}

std::optional<double> ReadVelocity(const Word& word) {
  if (word.text.size() < 2 || word.text.front() != 'v') return std::nullopt;
  const auto digits = word.text.substr(1);
  // A word such as "v7.5" is simply not a loudness, but "v150" is one and fails the range check.
  // "v70" gives 0.7.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const double percent = ReadInRange(digits, word.line, "a loudness vNN", 0.0, 100.0);
  return percent / 100.0;
}

std::optional<std::pair<std::string_view, std::string_view>> SplitSetting(std::string_view text) {
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // "a=b=c" gives "a" and "b=c"; either side may be empty.
  return std::pair{text.substr(0, equals), text.substr(equals + 1)};
}

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  while (true) {
    const auto colon = text.find(':');
    // Empty fields are kept: "a::b" gives three, and an empty text gives one. On the last field
    // colon is npos, which takes the rest.
    fields.push_back(text.substr(0, colon));
    if (colon == std::string_view::npos) return fields;
    text.remove_prefix(colon + 1);
  }
}

void ExpectArguments(const Line& line, std::size_t least, std::size_t most, std::string_view usage) {
  // The first word is not counted. Lines from SplitLines have at least one word, so this does not
  // wrap around.
  const std::size_t count = line.words.size() - 1;
  if (count < least || count > most) Fail(line.number, "expected " + std::string(usage));
}

}  // namespace synth
