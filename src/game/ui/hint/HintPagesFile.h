#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/ui/hint/HintUserData.h"

namespace App::scripts::Hint {

// The hint pages as content/ui/hints.json writes them, in page order: a list
// of { "type", "problem", "messages", "picture" (optional { "atlas", "frame" }),
// "isLastHint" (optional), "flags" (optional flag names) }. A message names a
// control by its prompt ("{B}") and the player by "{0}".
struct HintPagesFile {
  std::vector<HintUserData> pages;
  // Why the file was refused, naming the file and the page; empty when read.
  std::string error;
};

// Reads every page, or none: a file that cannot be read, is no valid JSON or
// holds a page that is malformed is refused whole (logged), so the game goes
// on without hints rather than with half of them. Nothing throws.
HintPagesFile ReadHintPages(const std::filesystem::path& file);

}  // namespace App::scripts::Hint
