#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/system/Nazo.h"

namespace App::scripts::UI {

// A drawing on a sheet: a frame of one of the atlases.
struct RiddleSheetDrawing {
  std::string atlas;
  std::string frame;
};

// A stretch of a sheet's line in one colour.
struct RiddleSheetRun {
  std::string text;
  engine::Color color;
};

// One riddle sheet as content/ui/sheets.json writes it: the title, the body
// lines (each shown on a line of its own; a control is named by its
// "{Action}", shown as the device in use calls it), the words shown in colour (the
// command words in their verb's colour), the colour of the rule under the
// title and the drawings, at `scale` art pixels per sprite pixel.
struct RiddleSheetText {
  std::string title;
  std::vector<std::string> lines;
  std::vector<std::pair<std::string, engine::Color>> words;
  engine::Color accent;
  std::vector<RiddleSheetDrawing> drawings;
  int scale = 2;
  float textSize = 0.0f;  // canvas pixels
  float width = 0.0f;     // of the paper, canvas units
};

// A sheet read from the file, or the reason it could not be, naming the
// file and the entry: a sheet that cannot be read shows that reason.
struct RiddleSheetEntry {
  std::optional<RiddleSheetText> sheet;
  std::string error;
};

struct RiddleSheetFile {
  static constexpr std::size_t kCount = NazoUIManager::kSheetCount;
  // Indexed by the riddle's value.
  std::array<RiddleSheetEntry, kCount> sheets;
  // Every problem found, each naming the file and the entry (also logged).
  std::vector<std::string> errors;
};

// The colours words may be written in on paper, by their names in the file:
// "red", "blue", "ochre" (yellow dark enough to read on paper), "green",
// "purple" and "ink".
std::optional<engine::Color> RiddleSheetColor(std::string_view name);

// Reads every sheet from `file` (an object keyed by the Nazo member names).
// A missing or damaged file, an unknown key, a missing or malformed entry
// are each reported; nothing throws.
RiddleSheetFile ReadRiddleSheets(const std::filesystem::path& file);

// Splits a line into runs: the sheet's words in their colours, the rest in
// `ink`. A Latin word only counts as a whole word (DEL is not found in
// DELETE); where words overlap, the longer one wins.
std::vector<RiddleSheetRun> SplitRiddleSheetLine(std::string_view line,
                                                 const std::vector<std::pair<std::string, engine::Color>>& words,
                                                 engine::Color ink);

}  // namespace App::scripts::UI
