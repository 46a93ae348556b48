#pragma once
#include <stdexcept>
#include <string>

namespace synth {

// A score that cannot be read or makes no sense. The message starts with
// "file:line: ", the way compilers report, so editors can jump to the line.
class ScoreError : public std::runtime_error {
 public:
  ScoreError(const std::string& file, int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

// What the parts of the parser throw; the score parser adds the file name.
struct LineError {
  int line;
  std::string message;
};

[[noreturn]] void Fail(int line, std::string message);

}  // namespace synth
