/*
 * Splits one script line's arguments into words and converts them to numbers, keys and buttons on
 * request. The constructor keeps both the trimmed text and its words, so a command can read either
 * form. Every reader goes through word() or Text(), which refuse missing input, and reports a bad
 * value through Fail, which throws ScriptError.
 */
#include "engine/input/script/ScriptArgs.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/input/script/ScriptError.h"

namespace engine {
namespace {

// The carriage return is included so that lines ending in "\r\n" leave no stray character on their
// last word.
constexpr std::string_view kBlanks = " \t\r";

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A non-blank character is known to exist here, so the backward search cannot fail. For "  a b "
  // the ends are 2 and 4, giving 3 characters, "a b".
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = text.find_first_not_of(kBlanks);
  while (at != std::string_view::npos) {
    const std::size_t end = text.find_first_of(kBlanks, at);
    words.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    // Skips the whole run of blanks, so repeated spaces make no empty words: in "a  b" the search
    // goes from the end at 1 to the next word at 3.
    at = end == std::string_view::npos ? end : text.find_first_not_of(kBlanks, end);
  }
  return words;
}

// Members are initialised in the order the class declares them, so rest_ has to stay declared
// before words_, which is split from it.
ScriptArgs::ScriptArgs(std::string command, std::string_view rest, std::string usage)
    : command_(std::move(command)), rest_(Trim(rest)), usage_(std::move(usage)), words_(SplitWords(rest_)) {}

// Never returns, which lets the readers below use a value straight after their check.
void ScriptArgs::Fail(const std::string& message) const { throw ScriptError(message); }

const std::string& ScriptArgs::word(std::size_t i) const {
  if (i >= words_.size()) Fail(fmt::format("{} needs more arguments (usage: {})", command_, usage_));
  return words_[i];
}

void ScriptArgs::ExpectWords(std::size_t count) const {
  if (words_.size() == count) return;
  Fail(fmt::format("{} needs {} argument{}, got {} (usage: {})", command_, count, count == 1 ? "" : "s", words_.size(),
                   usage_));
}

const std::string& ScriptArgs::Text() const {
  if (rest_.empty()) Fail(fmt::format("{} needs a text (usage: {})", command_, usage_));
  return rest_;
}

namespace {

bool ParseInt(const std::string& text, int& value) {
  // std::from_chars takes no leading blank or plus sign and reports overflow as an error.
  // Comparing end with the end of the text refuses leftovers, as in "3x" or "2.5".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int ScriptArgs::FrameCount(std::size_t i) const {
  int value = 0;
  // A negative number such as "-3" parses, so the lower bound needs its own test.
  if (!ParseInt(word(i), value) || value < 1) {
    Fail(fmt::format("\"{}\" is not a frame count (a whole number from 1)", word(i)));
  }
  return value;
}

int ScriptArgs::Integer(std::size_t i) const {
  int value = 0;
  if (!ParseInt(word(i), value)) Fail(fmt::format("\"{}\" is not a whole number", word(i)));
  return value;
}

float ScriptArgs::Number(std::size_t i) const {
  const std::string& text = word(i);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars reads "nan" and "inf" as valid floats, hence the separate finiteness test.
  // Without it a NaN would slip through range checks made with < and >, since those comparisons
  // are false for it.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    Fail(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

Key ScriptArgs::KeyAt(std::size_t i) const {
  const std::optional<Key> key = KeyFromName(word(i));
  if (!key) Fail(fmt::format("unknown key \"{}\"", word(i)));
  return *key;
}

GamepadButton ScriptArgs::GamepadButtonAt(std::size_t i) const {
  const std::optional<GamepadButton> button = GamepadButtonFromName(word(i));
  if (!button) Fail(fmt::format("unknown gamepad button \"{}\"", word(i)));
  return *button;
}

}  // namespace engine
