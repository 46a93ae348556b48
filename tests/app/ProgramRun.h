#pragma once
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs the tinkerlight program with these arguments and waits for it.
ProgramResult RunTinkerlight(const std::vector<std::string>& args);

}  // namespace testing_support
