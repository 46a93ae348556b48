/*
 * Turns a texts file into two maps, one per kind of id, and answers lookups in them. Load reads
 * the bytes and hands them to Parse, which feeds a Reader line by line, then has it look for ids
 * without a row. A bad row is noted and the reading goes on, so one pass gathers the problems of
 * the whole file; a single problem is enough to withhold the table. ToText asks the table
 * registered as an engine service. The views handed out point into that table's own strings, so
 * they must not outlive it.
 */
#include "game/system/TextTable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Define {
namespace {

using Brindle::Utility::EnumTable;
using Brindle::Utility::FromString;
using Brindle::Utility::ToString;

// Stripped once, at the very start of the content. Left in place, these three bytes would become
// part of the first line: its name would match no member, or its # would no longer be the first
// character.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Both fields are views into the line being read, so a Row is only good while the parsed content
// lives. quotedText keeps its opening quote and runs to the end of the line, closing quote and
// anything after it included.
struct Row {
  std::string_view name;
  std::string_view quotedText;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Name, blanks, then the quoted text; nullopt when the line has no such shape.
std::optional<Row> SplitRow(std::string_view line) {
  const auto nameEnd = line.find_first_of(" \t");
  // Position 0 means the line starts with a blank, so an indented row is refused rather than
  // trimmed; npos means a name with nothing after it.
  if (nameEnd == 0 || nameEnd == std::string_view::npos) return std::nullopt;
  // Any run of spaces and tabs may separate the two parts. With Answer_Yes, two spaces and "Yes",
  // nameEnd is 10 and textStart moves from 10 to 12, where the quote stands.
  std::size_t textStart = nameEnd;
  while (textStart < line.size() && IsBlank(line[textStart])) ++textStart;
  // The size test has to come first: a name followed only by blanks leaves textStart one past the
  // last character.
  if (textStart == line.size() || line[textStart] != '"') return std::nullopt;
  return Row{line.substr(0, nameEnd), line.substr(textStart)};
}

// The text of a quoted JSON string (SplitRow saw the opening quote), or the
// reason it is not one.
std::optional<std::string> ReadText(std::string_view quoted, std::string& reason) {
  // The last argument turns exceptions off, so bad input comes back as a discarded value. The
  // parser wants the whole view to be one JSON value: blanks after the closing quote pass, other
  // text there fails. Escapes such as \n are decoded here, so the maps hold the finished text.
  const nlohmann::json value = nlohmann::json::parse(quoted, nullptr, false);
  if (value.is_discarded()) {
    reason = "not one JSON string (a missing quote, a stray backslash or text after the closing quote?)";
    return std::nullopt;
  }
  // get throws for a value that is not a string. That can't happen while callers pass text that
  // begins with a quote, because such input either parses as a string or is discarded above.
  return value.get<std::string>();
}

// Gathers the rows and problems of one source. Feed it every line first, then call
// CheckEveryIdHasARow, and take the maps last, since taking them moves them out. Problems
// therefore stand in line order, followed by the ids that have no row.
class Reader {
 public:
  explicit Reader(std::string_view fileName) : fileName_(fileName) {}

  void ReadLine(std::string_view line, int number) {
    // Lines are cut at \n, so a file with Windows line ends leaves a \r here. Without this step a
    // blank line would hold one character that is no blank and be reported as a bad row.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The blank test also catches the empty line, which makes front() valid after it. A # counts
    // only in the first column; an indented one goes on to SplitRow and is refused.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') return;
    const auto row = SplitRow(line);
    if (!row) return Problem(number, "a row is a TextID or UiTextID name, a space and the text in double quotes");
    // TextID is tried first, so a name present in both enums would count as a TextID and its
    // UiTextID twin would be reported as having no row. Names must stay distinct across the two.
    if (const auto id = FromString<TextID>(row->name)) return Keep(talkRows_, *id, *row, number);
    if (const auto id = FromString<UiTextID>(row->name)) return Keep(uiRows_, *id, *row, number);
    Problem(number, fmt::format("\"{}\" is no TextID or UiTextID", row->name));
  }

  // Only meaningful after the last line has been read. It looks at the lines maps, not the texts,
  // so an id whose row was refused for its text is not reported a second time as missing.
  void CheckEveryIdHasARow() {
    CheckEveryMemberHasARow(talkRows_);
    CheckEveryMemberHasARow(uiRows_);
  }

  const std::vector<std::string>& problems() const { return problems_; }
  std::map<TextID, std::string> TakeTexts() { return std::move(talkRows_.texts); }
  std::map<UiTextID, std::string> TakeUiTexts() { return std::move(uiRows_.texts); }

 private:
  // The rows of one kind of id: the line of every id given a row, sound or
  // not, and the texts of the sound ones.
  template <class Id>
  struct Rows {
    std::map<Id, int> lines;
    std::map<Id, std::string> texts;
  };

  template <class Id>
  void Keep(Rows<Id>& rows, Id id, const Row& row, int number) {
    // The first row for an id wins, even if its text was refused, and each later one is a problem
    // that points back to it.
    if (const auto seen = rows.lines.find(id); seen != rows.lines.end())
      return Problem(number, fmt::format("{} already has its text on line {}", row.name, seen->second));
    rows.lines.emplace(id, number);
    std::string reason;
    auto text = ReadText(row.quotedText, reason);
    if (!text) return Problem(number, fmt::format("the text of {} is {}", row.name, reason));
    // "" is sound JSON, but an empty view is what Find returns for an id it doesn't hold, so a
    // stored text must never be empty. A text made only of spaces is accepted.
    if (text->empty()) return Problem(number, fmt::format("the text of {} is empty", row.name));
    rows.texts.emplace(id, std::move(*text));
  }

  template <class Id>
  void CheckEveryMemberHasARow(const Rows<Id>& rows) {
    // Goes through the enum's members rather than the rows read, since a missing row leaves
    // nothing in the maps to find. There is no line to blame, so the message carries the file name
    // alone.
    for (const auto& entry : EnumTable<Id>()) {
      if (!rows.lines.contains(entry.value))
        problems_.push_back(fmt::format("{}: no row for {}", fileName_, entry.name));
    }
  }

  void Problem(int number, const std::string& what) {
    problems_.push_back(fmt::format("{}:{}: {}", fileName_, number, what));
  }

  // Not a copy: the caller's name must live as long as the Reader.
  std::string_view fileName_;
  Rows<TextID> talkRows_;
  Rows<UiTextID> uiRows_;
  // Parse takes an empty list as the one sign of success, so whatever should refuse a file has to
  // add an entry here.
  std::vector<std::string> problems_;
};

// Returns a view of the string inside the map, without copying it, so the map must outlive the
// result.
template <class Id>
std::string_view Find(const std::map<Id, std::string>& texts, Id id) {
  const auto it = texts.find(id);
  return it == texts.end() ? std::string_view() : std::string_view(it->second);
}

// Looks the service up anew on each call and keeps no pointer, so a table installed later is
// picked up by the next call. A missing table is logged; an id the table doesn't hold gives an
// empty view without a log line.
template <class Id>
std::string_view FromRunningTable(Id id) {
  const TextTable* table = engine::Service<TextTable>::Find();
  if (table == nullptr) {
    engine::Log::Errorf("[Text] no text table is loaded: the text of {} is empty", ToString(id));
    return {};
  }
  return table->Text(id);
}

}  // namespace

TextTable::LoadResult TextTable::Load(const std::filesystem::path& file) {
  std::string problem;
  const auto content = engine::ReadDataFile(file, engine::kDataFileLimit, &problem);
  if (!content) return {std::nullopt, fmt::format("{}: the texts file {}", file.string(), problem)};
  // The temporary string from file.string() lives until this whole return expression is done,
  // which covers the views Parse and its Reader hold on it. The result keeps its own strings.
  return Parse(*content, file.string());
}

TextTable::LoadResult TextTable::Parse(std::string_view content, std::string_view fileName) {
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  Reader reader(fileName);
  int number = 0;
  while (!content.empty()) {
    const auto end = content.find('\n');
    // Lines count from 1, and blank and # lines count too, so the numbers match an editor's. When
    // no \n is left, end is npos and substr takes the rest, so a last line without a line end is
    // still read.
    reader.ReadLine(content.substr(0, end), ++number);
    // npos + 1 would wrap to 0, remove nothing and loop forever, hence the separate case. For
    // "a\nb" the first pass removes 2 characters and the second the last 1.
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
  }
  // Runs even when the content was empty, so an empty file is refused with one problem per member.
  reader.CheckEveryIdHasARow();
  LoadResult result;
  if (!reader.problems().empty()) {
    // The line break goes in front of every problem but the first, so the error has none at its
    // end.
    for (const std::string& problem : reader.problems()) result.error += (result.error.empty() ? "" : "\n") + problem;
    // table is still nullopt here: rows that were sound are dropped along with the bad ones.
    return result;
  }
  // The constructor is private, so the table is built here, inside a member, and moved into the
  // optional; emplace() would call the constructor from std::optional, which has no access to it.
  result.table = TextTable();
  result.table->texts_ = reader.TakeTexts();
  result.table->uiTexts_ = reader.TakeUiTexts();
  return result;
}

std::string_view TextTable::Text(TextID id) const { return Find(texts_, id); }
std::string_view TextTable::Text(UiTextID id) const { return Find(uiTexts_, id); }

std::string_view ToText(TextID id) { return FromRunningTable(id); }
std::string_view ToText(UiTextID id) { return FromRunningTable(id); }
std::string UiText(UiTextID id) { return std::string(ToText(id)); }

}  // namespace Define
