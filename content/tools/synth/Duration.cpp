/*
 * Converts note values to ticks and ticks back to a fraction of a whole note.
 */
#include "synth/Duration.h"

#include <numeric>

namespace synth {
namespace {

// An eighth is 384 / 8 = 48 ticks, dotted 48 + 24 = 72, as a triplet 48 * 2 / 3 = 32. Reading at
// most three digits keeps value from overflowing, and longer numbers are refused.
std::optional<int> ParseTerm(std::string_view text) {
  int value = 0;
  std::size_t at = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at < 3) value = value * 10 + (text[at++] - '0');
  const bool known = value == 1 || value == 2 || value == 4 || value == 8 || value == 16 || value == 32 || value == 64;
  if (at == 0 || !known) return std::nullopt;
  int ticks = kTicksPerWhole / value;
  const std::string_view mark = text.substr(at);
  if (mark == ".") {
    ticks += ticks / 2;
  } else if (mark == "t") {
    if (ticks * 2 % 3 != 0) return std::nullopt;
    ticks = ticks * 2 / 3;
  } else if (!mark.empty()) {
    return std::nullopt;
  }
  return ticks;
}

}  // namespace

std::optional<int> ParseDuration(std::string_view text) {
  int total = 0;
  while (true) {
    const auto plus = text.find('+');
    // Without a '+' this takes the whole rest. An empty term, as in "4+", makes the entire text
    // invalid.
    const auto term = ParseTerm(text.substr(0, plus));
    if (!term) return std::nullopt;
    total += *term;
    if (plus == std::string_view::npos) return total;
    text.remove_prefix(plus + 1);
  }
}

std::string DescribeTicks(int ticks) {
  // For 144 ticks the common divisor is 48, giving 3/8.
  const int common = std::gcd(ticks, kTicksPerWhole);
  if (common == 0) return "0";
  const int denominator = kTicksPerWhole / common;
  return std::to_string(ticks / common) + (denominator == 1 ? "" : "/" + std::to_string(denominator));
}

}  // namespace synth
