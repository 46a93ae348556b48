/*
 * Reads, queries and writes settings as sections of key and value text. Load feeds each parsed
 * line through Set, so a file and a caller obey the same rules for duplicates and order. The
 * getters build on Get and convert the text at each call, using the caller's fallback when it is
 * absent or does not parse. Comments are not stored, so they are gone from a saved file.
 */
#include "engine/platform/IniFile.h"

#include <charconv>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Carriage returns are trimmed too, so files with Windows line endings parse the same way.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

IniFile IniFile::Load(const std::filesystem::path& file) {
  IniFile ini;
  std::ifstream in(file);
  if (!in) return ini;
  // Entries before the first header go to the section with the empty name.
  std::string section;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') continue;
    if (text.front() == '[' && text.back() == ']') {
      section = std::string(Trim(text.substr(1, text.size() - 2)));
      continue;
    }
    // Splits at the first equals sign: "a = b = c" gives key "a" and value "b = c". The value may
    // be empty, the key may not.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || Trim(text.substr(0, equals)).empty()) {
      Log::Warnf("[Settings] {}:{}: ignoring line without key = value: {}", file.string(), number, text);
      continue;
    }
    ini.Set(section, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1)));
  }
  return ini;
}

bool IniFile::Save(const std::filesystem::path& file) const {
  // Sits beside the target so the rename stays on one filesystem, where it can replace the old
  // file in one step.
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    for (const Section& section : sections_) {
      if (!section.name.empty()) out << '[' << section.name << "]\n";
      for (const auto& [key, value] : section.entries) out << key << " = " << value << '\n';
      out << '\n';
    }
    // Buffered writes can fail late, so the stream is flushed before its state is checked; the
    // scope then closes the file ahead of the rename.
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

IniFile::Section* IniFile::FindSection(std::string_view name) {
  for (Section& section : sections_) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  return const_cast<IniFile*>(this)->FindSection(name);
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  for (const auto& [k, v] : found->entries) {
    if (k == key) return v;
  }
  return std::nullopt;
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
  return Get(section, key).value_or(std::string(fallback));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
  const auto text = Get(section, key);
  if (!text) return fallback;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // Both tests are needed: "12px" parses to 12 but stops early, and 99999999999 runs past the int
  // range.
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

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  Section* found = FindSection(section);
  if (found == nullptr) {
    sections_.push_back({std::string(section), {}});
    // push_back may move the sections, so pointers from earlier FindSection calls are no longer
    // valid.
    found = &sections_.back();
  }
  // A repeated key keeps its place and takes the newest value.
  for (auto& [k, v] : found->entries) {
    if (k == key) {
      v = value;
      return;
    }
  }
  found->entries.emplace_back(key, value);
}

}  // namespace engine
