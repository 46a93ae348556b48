/*
 * Builds the "file:line: message" text, and throws errors that know only their line.
 */
#include "synth/ScoreError.h"

namespace synth {

ScoreError::ScoreError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line) {}

void Fail(int line, std::string message) { throw LineError{line, std::move(message)}; }

}  // namespace synth
