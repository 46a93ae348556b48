#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"

namespace engine {

// The arguments of one script line, with readers that throw ScriptError with a
// message fit for the player-facing error report when a value is wrong.
class ScriptArgs {
 public:
  ScriptArgs(std::string command, std::string_view rest, std::string usage);

  const std::string& command() const { return command_; }
  const std::string& usage() const { return usage_; }
  // Everything after the command name as written, spaces included (trimmed).
  const std::string& rest() const { return rest_; }
  std::size_t size() const { return words_.size(); }
  // A missing word is a ScriptError naming the usage.
  const std::string& word(std::size_t i) const;

  void ExpectWords(std::size_t count) const;
  // rest(), which must not be empty.
  const std::string& Text() const;
  // A whole number of frames, 1 or more.
  int FrameCount(std::size_t i) const;
  int Integer(std::size_t i) const;
  // A finite number: nan and inf are refused.
  float Number(std::size_t i) const;
  Key KeyAt(std::size_t i) const;
  GamepadButton GamepadButtonAt(std::size_t i) const;

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::string command_;
  std::string rest_;
  std::string usage_;
  std::vector<std::string> words_;
};

// Splits on spaces and tabs.
std::vector<std::string> SplitWords(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace engine
