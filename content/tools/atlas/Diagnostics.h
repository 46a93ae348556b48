#pragma once
#include <string>
#include <vector>

namespace tinkerlight::atlas {

// One problem found in an authored file, located for the artist who has to fix it.
struct Diagnostic {
  std::string file;
  int line = 0;  // 1-based; 0 when the problem concerns the whole file
  std::string message;

  std::string ToString() const;
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace tinkerlight::atlas
