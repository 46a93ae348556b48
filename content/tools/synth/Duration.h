#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace synth {

// Musical time is counted in ticks, 96 to the quarter note, so that dotted
// notes, triplets and 64th notes all come out whole.
inline constexpr int kTicksPerQuarter = 96;
inline constexpr int kTicksPerWhole = 4 * kTicksPerQuarter;

// A note value: 1 2 4 8 16 32 64 (whole to 64th), optionally dotted ("8.") or
// a triplet ("8t"), and several of them added up with '+' ("2+8").
// nullopt if the text is no note value.
std::optional<int> ParseDuration(std::string_view text);

// "3/8" for 144 ticks: the length as a part of a whole note.
std::string DescribeTicks(int ticks);

}  // namespace synth
