#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A script line that cannot be run, thrown by a command's parser; the runner
// reports it with the file name and line number before anything runs.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
