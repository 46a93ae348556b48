#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/system/TextID.h"
#include "game/system/UiTextID.h"

namespace Define {

// The text of every TextID and UiTextID, read from a texts file under
// content/texts/ (one file per language). A row is a member's name, a space and
// its text as a JSON string; lines starting with # and blank lines are skipped.
// A file is taken only whole: every member of both needs exactly one row with a
// text that is not empty, and a row naming no member is refused, so a language
// can never show a blank where a text is missing.
class TextTable {
 public:
  struct LoadResult;

  static LoadResult Load(const std::filesystem::path& file);
  // `fileName` names the source in the messages.
  static LoadResult Parse(std::string_view content, std::string_view fileName);

  // The raw text ("{0}" stands for the player's name, \n breaks the line); the
  // empty text for a value that is no member.
  std::string_view Text(TextID id) const;
  std::string_view Text(UiTextID id) const;

 private:
  TextTable() = default;

  std::map<TextID, std::string> texts_;
  std::map<UiTextID, std::string> uiTexts_;
};

struct TextTable::LoadResult {
  std::optional<TextTable> table;
  // Every problem found, one per line, each naming the file and the row.
  std::string error;
};

// The text of `id` in the running table (installed with
// engine::ServiceScope<TextTable> when the game starts). Without one every
// text is empty and the call is logged as an error.
std::string_view ToText(TextID id);
std::string_view ToText(UiTextID id);
// ToText(id) as a string of its own, for the windows that keep what they write.
std::string UiText(UiTextID id);

}  // namespace Define
