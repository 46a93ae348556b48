/*
 * Formats a problem as "file:line: message", dropping the number when it is not positive.
 */
#include "Diagnostics.h"

namespace tinkerlight::atlas {

std::string Diagnostic::ToString() const {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

}  // namespace tinkerlight::atlas
