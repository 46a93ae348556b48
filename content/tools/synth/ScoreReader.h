#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "synth/Score.h"

namespace synth {

// Reads a score: its first line is "music" or "effect" (the formats are
// described in content/sound/README.md). `file` names it in error messages and
// its stem names the score. Throws ScoreError.
Score ParseScore(std::string_view text, const std::string& file);

// Reads the score file; an unreadable file is a ScoreError too.
Score LoadScore(const std::filesystem::path& file);

}  // namespace synth
