/*
 * Reads a settings file into a list of its lines and an index of sections and keys, answers
 * lookups from the index, and writes the list back. Load feeds ReadLine, which stores each line
 * first and then indexes it if it is a header or a key. Set changes line and index together, so
 * lookups see a new value at once while the file changes only on Save. The index holds list
 * iterators, which stay valid as lines are inserted elsewhere.
 */
#include "engine/platform/IniFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Dropping \r here lets files with Windows line ends parse like others; the stored line keeps it.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string KeyLine(std::string_view key, std::string_view value) {
  return std::string(key) + " = " + std::string(value);
}

}  // namespace

IniFile IniFile::Load(const std::filesystem::path& file) {
  IniFile ini;
  std::error_code unknown;
  // An error while looking also counts as no file.
  if (!std::filesystem::exists(file, unknown)) return ini;  // a first start
  std::string problem;
  if (!CheckDataFile(file, kDataFileLimit, &problem)) {
    Log::Warnf("[Settings] {} {}; the defaults are used and the file is left as it is", file.string(), problem);
    ini.refused_ = true;
    return ini;
  }
  std::ifstream in(file);
  if (!in) return ini;
  std::string section;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (number == 1 && line.starts_with(kByteOrderMark)) {
      ini.byteOrderMark_ = true;
      line.erase(0, kByteOrderMark.size());
    }
    ini.ReadLine(std::move(line), file, number, section);
  }
  return ini;
}

// Each line is read once and its key found by hashing, so reading takes time
// in proportion to the file's size.
void IniFile::ReadLine(std::string line, const std::filesystem::path& file, int number, std::string& section) {
  // Stored before it is parsed, so comments and malformed lines survive a save. The views below
  // point into this stored copy.
  const auto at = lines_.insert(lines_.end(), std::move(line));
  const std::string_view text = Trim(*at);
  if (text.empty() || text.front() == ';' || text.front() == '#') return;
  // A lone "[" fails this test, so the text has at least two characters. "[]" names the empty
  // section, the one that also holds keys above the first header.
  if (text.front() == '[' && text.back() == ']') {
    section = std::string(Trim(text.substr(1, text.size() - 2)));
    sections_[section].last = at;
    return;
  }
  const auto equals = text.find('=');
  // Without an equals sign this takes the whole text, as npos is larger than its size.
  const std::string_view key = Trim(text.substr(0, std::min(equals, text.size())));
  if (equals == std::string_view::npos || key.empty()) {
    Log::Warnf("[Settings] {}:{}: ignoring line without key = value: {}", file.string(), number, text);
    return;
  }
  Section& into = sections_[section];
  // Split at the first equals sign: "a = b = c" gives key "a" and value "b = c". For a repeated
  // key the entry moves to the later line, which is then the one Set rewrites.
  into.entries.insert_or_assign(std::string(key), Entry{at, std::string(Trim(text.substr(equals + 1)))});
  into.last = at;
}

bool IniFile::Save(const std::filesystem::path& file) const {
  if (refused_) {
    Log::Warnf("[Settings] not writing {}: it could not be read, so it is kept as it is", file.string());
    return false;
  }
  // Beside the target, so the rename stays within one folder.
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    if (byteOrderMark_) out << kByteOrderMark;
    for (const std::string& line : lines_) out << line << '\n';
    // Forces buffered text out, so a failed write shows in the stream's state before the old file
    // is replaced.
    out.flush();
    if (!out) {
      Log::Errorf("[Settings] cannot write {}", temp.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, file, error);
  if (error) {
    Log::Errorf("[Settings] cannot replace {}: {}", file.string(), error.message());
    return false;
  }
  return true;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const auto found = sections_.find(section);
  if (found == sections_.end()) return std::nullopt;
  const auto entry = found->second.entries.find(key);
  if (entry == found->second.entries.end()) return std::nullopt;
  return entry->second.value;
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
  return Get(section, key).value_or(std::string(fallback));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
  const auto text = Get(section, key);
  if (!text) return fallback;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // Both checks are needed: "12px" parses as 12 but stops at the p, and a number too large for int
  // sets the error.
  if (error != std::errc{} || end != text->data() + text->size()) {
    Log::Warnf("[Settings] [{}] {} = {} is not a whole number; using {}", section, key, *text, fallback);
    return fallback;
  }
  return value;
}

bool IniFile::GetBool(std::string_view section, std::string_view key, bool fallback) const {
  const auto text = Get(section, key);
  if (!text) return fallback;
  if (*text == "true" || *text == "1" || *text == "yes" || *text == "on") return true;
  if (*text == "false" || *text == "0" || *text == "no" || *text == "off") return false;
  Log::Warnf("[Settings] [{}] {} = {} is not true or false; using {}", section, key, *text, fallback);
  return fallback;
}

// A new section starts at the end of the file, a blank line before and after it.
IniFile::Section& IniFile::SectionToSet(std::string_view name) {
  const auto found = sections_.find(name);
  if (found != sections_.end()) return found->second;
  Section& added = sections_[std::string(name)];
  // Keys without a section have no header line; last stays unset and Set puts the first one at the
  // top of the file.
  if (name.empty()) return added;
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
  // The header counts as the last line until a key is added, so the first key lands between it and
  // the blank line below.
  added.last = lines_.insert(lines_.end(), "[" + std::string(name) + "]");
  lines_.emplace_back();
  return added;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  Section& into = SectionToSet(section);
  if (const auto entry = into.entries.find(key); entry != into.entries.end()) {
    *entry->second.line = KeyLine(key, value);
    entry->second.value = value;
    return;
  }
  const auto at = lines_.insert(into.last ? std::next(*into.last) : lines_.begin(), KeyLine(key, value));
  into.entries.emplace(std::string(key), Entry{at, std::string(value)});
  into.last = at;
}

}  // namespace engine
