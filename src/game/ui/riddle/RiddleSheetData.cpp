/*
 * Reads the riddle file into one entry per riddle and cuts lines into coloured runs. Reading goes
 * from the whole file to single entries: a problem with the file fails every sheet at once, a
 * problem in one entry fails only that one, and riddles still without sheet or error are then
 * reported as absent. So each entry ends with either a sheet or an error, which the builder relies
 * on. The splitter works on the words an entry was read with and depends on none of them being
 * empty.
 */
#include "game/ui/riddle/RiddleSheetData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "SpritePalette.h"
#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "game/ui/kit/ButtonPrompt.h"
#include "game/ui/kit/UiStyle.h"
#include "game/utility/EnumNames.h"

namespace App::scripts::UI {
namespace {

using json = nlohmann::json;
using Nazo = NazoUIManager::Nazo;

constexpr float kDefaultWidth = 1320.0f;
constexpr float kMinWidth = 800.0f;
constexpr float kMaxWidth = 1800.0f;
constexpr int kMaxScale = 6;

// An optional number field: false when it is there but no number.
bool Number(const json& record, const char* key, float fallback, float& out) {
  // A missing key is no error and yields the fallback. On a wrong type `out` is left untouched,
  // and the callers' conditions stop before they look at it.
  const auto found = record.find(key);
  if (found == record.end()) {
    out = fallback;
    return true;
  }
  if (!found->is_number()) return false;
  out = found->get<float>();
  return true;
}

// Reads one entry; on a problem returns its description (without the file).
std::string ReadEntry(const json& value, RiddleSheetText& out) {
  // Stops at the first problem and may leave `out` half filled, so the caller must drop it unless
  // the returned text is empty.
  if (!value.is_object()) return "must be an object with \"title\" and \"lines\"";
  const auto title = value.find("title");
  if (title == value.end() || !title->is_string()) return "\"title\" must be a text";
  out.title = title->get<std::string>();

  const auto lines = value.find("lines");
  if (lines == value.end() || !lines->is_array() || lines->empty()) return "\"lines\" must be a list of texts";
  for (const json& line : *lines) {
    if (!line.is_string()) return "\"lines\" must be a list of texts";
    out.lines.push_back(line.get<std::string>());
    // The loop serves only to take the first unknown name, if there is one; the tripled braces
    // print it in braces, as the file writes it.
    for (const std::string& unknown : ButtonPrompt::UnknownPlaceholders(out.lines.back())) {
      return fmt::format("a line names the unknown control {{{}}}", unknown);
    }
  }

  if (const auto words = value.find("words"); words != value.end()) {
    if (!words->is_object()) return "\"words\" must map words to colour names";
    for (const auto& [word, colour] : words->items()) {
      const std::optional<engine::Color> color =
          colour.is_string() ? RiddleSheetColor(colour.get<std::string>()) : std::nullopt;
      if (!color) return fmt::format("the colour of \"{}\" is not one of red, blue, ochre, green, purple, ink", word);
      // An empty word would match without moving SplitRiddleSheetLine forward, and its loop would
      // never end.
      if (word.empty()) return "\"words\" has an empty word";
      out.words.emplace_back(word, *color);
    }
  }

  out.accent = UiStyle::kInk;
  if (const auto accent = value.find("accent"); accent != value.end()) {
    const std::optional<engine::Color> color =
        accent->is_string() ? RiddleSheetColor(accent->get<std::string>()) : std::nullopt;
    if (!color) return "\"accent\" is not one of red, blue, ochre, green, purple, ink";
    out.accent = *color;
  }

  if (const auto drawings = value.find("drawings"); drawings != value.end()) {
    if (!drawings->is_array()) return "\"drawings\" must be a list of { \"atlas\", \"frame\" }";
    for (const json& drawing : *drawings) {
      // For a value that is no object both iterators become end(), so the test below refuses it
      // before anything is dereferenced.
      const auto atlas = drawing.is_object() ? drawing.find("atlas") : drawing.end();
      const auto frame = drawing.is_object() ? drawing.find("frame") : drawing.end();
      if (atlas == drawing.end() || frame == drawing.end() || !atlas->is_string() || !frame->is_string()) {
        return "\"drawings\" must be a list of { \"atlas\", \"frame\" }";
      }
      out.drawings.push_back({atlas->get<std::string>(), frame->get<std::string>()});
    }
  }

  float scale = 0.0f;
  // Read as a float so that a fraction is seen and not cut off: 2.0 passes, 2.5 is refused. The
  // range is checked before the cast to int.
  if (!Number(value, "scale", 2.0f, scale) || scale != std::floor(scale) || scale < 1.0f ||
      scale > static_cast<float>(kMaxScale)) {
    return fmt::format("\"scale\" must be a whole number 1..{}", kMaxScale);
  }
  out.scale = static_cast<int>(scale);
  if (!Number(value, "size", UiStyle::kTextBody, out.textSize) || out.textSize < UiStyle::kTextSmall ||
      out.textSize > UiStyle::kTextTitle) {
    return fmt::format("\"size\" must be {}..{}", UiStyle::kTextSmall, UiStyle::kTextTitle);
  }
  if (!Number(value, "width", kDefaultWidth, out.width) || out.width < kMinWidth || out.width > kMaxWidth) {
    return fmt::format("\"width\" must be {}..{}", kMinWidth, kMaxWidth);
  }
  return {};
}

// Every sheet shows the reason, but the list gets it once, so it is logged once.
void FailAll(RiddleSheetFile& file, const std::string& error) {
  for (RiddleSheetEntry& entry : file.sheets) entry.error = error;
  file.errors.push_back(error);
}

// Only ASCII letters count; digits, spaces and the bytes of other scripts end a Latin word.
bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsLatinWord(std::string_view word) { return std::all_of(word.begin(), word.end(), IsLatinLetter); }

// Whether `word` stands at `at` in `line`, as a whole word if it is Latin.
bool WordAt(std::string_view line, std::size_t at, std::string_view word) {
  // Near the end of the line substr returns a shorter piece, which then differs from the word.
  // `at` must not lie beyond the line, or substr throws.
  if (line.substr(at, word.size()) != word) return false;
  if (!IsLatinWord(word)) return true;
  const std::size_t end = at + word.size();
  // DEL matches in "DEL 5", where a space follows, but not in "MODEL", where a letter stands
  // before it.
  return (at == 0 || !IsLatinLetter(line[at - 1])) && (end == line.size() || !IsLatinLetter(line[end]));
}

}  // namespace

// On cream paper the bright palette yellow does not read: CHG's words are a
// dark ochre of the same hue, ADD's dark blue and STP's a purple between the
// palette's purple and dark purple.
std::optional<engine::Color> RiddleSheetColor(std::string_view name) {
  if (name == "red") return UiStyle::kRed;
  if (name == "blue") return SpritePalette::kDarkBlue;
  if (name == "ochre") return SpritePalette::kOchre;
  if (name == "green") return UiStyle::kLeaf;
  if (name == "purple") return SpritePalette::kDeepPurple;
  if (name == "ink") return UiStyle::kInk;
  return std::nullopt;
}

RiddleSheetFile ReadRiddleSheets(const std::filesystem::path& file) {
  RiddleSheetFile result;
  const std::string name = file.string();
  std::string unread;
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &unread);
  json root;
  if (!text) {
    FailAll(result, fmt::format("{}: {}", name, unread));
  } else {
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    root = json::parse(*text, nullptr, false);
    if (root.is_discarded())
      FailAll(result, fmt::format("{}: is not valid JSON", name));
    else if (!root.is_object())
      FailAll(result, fmt::format("{}: must be an object keyed by the Nazo names", name));
  }
  // Returning here keeps one file problem from being followed by a "no entry" message for each
  // riddle.
  if (!result.errors.empty()) {
    for (const std::string& error : result.errors) engine::Log::Errorf("[Nazo] {}", error);
    return result;
  }

  for (const auto& [key, value] : root.items()) {
    const std::optional<Nazo> nazo = Brindle::Utility::FromString<Nazo>(key);
    // None is a valid member name but has no sheet, so it is turned away before the value is used
    // as an index.
    if (!nazo || *nazo == Nazo::None) {
      result.errors.push_back(fmt::format("{}: \"{}\" is no riddle sheet (keys are the Nazo names)", name, key));
      continue;
    }
    RiddleSheetEntry& entry = result.sheets[static_cast<std::size_t>(*nazo)];
    RiddleSheetText sheet;
    // Read into a local and moved over only on success, so a half-read sheet never reaches the
    // entry.
    if (std::string problem = ReadEntry(value, sheet); !problem.empty()) {
      entry.error = fmt::format("{}: {}: {}", name, key, problem);
      result.errors.push_back(entry.error);
    } else {
      entry.sheet = std::move(sheet);
    }
  }
  for (std::size_t index = 0; index < RiddleSheetFile::kCount; ++index) {
    RiddleSheetEntry& entry = result.sheets[index];
    // A malformed entry already has its error and is not reported again as missing.
    if (entry.sheet || !entry.error.empty()) continue;
    entry.error = fmt::format("{}: no entry for {}", name,
                              Brindle::Utility::ToString(static_cast<Nazo>(static_cast<std::int32_t>(index))));
    result.errors.push_back(entry.error);
  }
  for (const std::string& error : result.errors) engine::Log::Errorf("[Nazo] {}", error);
  return result;
}

// Walks the line once and flushes plain text whenever a word is found. With DEL in red, "DEL the
// box" gives "DEL" in red and " the box" in ink; an empty line gives no runs.
std::vector<RiddleSheetRun> SplitRiddleSheetLine(std::string_view line,
                                                 const std::vector<std::pair<std::string, engine::Color>>& words,
                                                 engine::Color ink) {
  std::vector<RiddleSheetRun> runs;
  const auto add = [&runs](std::string_view text, engine::Color color) {
    if (text.empty()) return;
    // Neighbours of equal colour are joined, so a word written in ink melts into the plain text
    // around it.
    if (!runs.empty() && runs.back().color == color)
      runs.back().text += text;
    else
      runs.push_back({std::string(text), color});
  };
  std::size_t plainStart = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::pair<std::string, engine::Color>* longest = nullptr;
    for (const auto& word : words) {
      // Two different words of equal length cannot both match at one place, so the order of
      // `words` does not matter.
      if ((longest == nullptr || word.first.size() > longest->first.size()) && WordAt(line, at, word.first)) {
        longest = &word;
      }
    }
    if (longest == nullptr) {
      // Moves by one byte, which may land inside a UTF-8 character; a valid word cannot match
      // there, as its first byte never continues a character.
      ++at;
      continue;
    }
    // The plain text before the word has to go in first to keep the runs in reading order.
    add(line.substr(plainStart, at - plainStart), ink);
    add(longest->first, longest->second);
    at += longest->first.size();
    plainStart = at;
  }
  add(line.substr(plainStart), ink);
  return runs;
}

}  // namespace App::scripts::UI
