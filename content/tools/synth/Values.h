#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "synth/Tokens.h"

namespace synth {

// Readers for the values written in scores. Each fails with a message that
// names `what` the value was meant to be.

double ReadNumber(std::string_view text, int line, std::string_view what);
// Seconds: "0.05", "0.05s" or "50ms".
double ReadSeconds(std::string_view text, int line, std::string_view what);
// The number must lie in [low, high].
double ReadInRange(std::string_view text, int line, std::string_view what, double low, double high);

// "v0".."v100", a loudness in percent; nullopt for any other word.
std::optional<double> ReadVelocity(const Word& word);

// "name=value" split at the first '='; nullopt when there is none.
std::optional<std::pair<std::string_view, std::string_view>> SplitSetting(std::string_view text);

// "a:b:c" split at every ':'.
std::vector<std::string_view> SplitFields(std::string_view text);

// Fails unless `line` has between `least` and `most` words after its first.
void ExpectArguments(const Line& line, std::size_t least, std::size_t most, std::string_view usage);

}  // namespace synth
