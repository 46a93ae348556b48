#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A human-readable settings file: [section] headers, key = value lines and
// ; or # comments. Saving writes the whole file to a temporary and renames it
// over the old one, so a crash never leaves half a file.
class IniFile {
 public:
  // Unreadable or malformed lines are skipped with a warning naming the line;
  // a missing file is an empty one.
  static IniFile Load(const std::filesystem::path& file);
  bool Save(const std::filesystem::path& file) const;

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;
  int GetInt(std::string_view section, std::string_view key, int fallback) const;
  bool GetBool(std::string_view section, std::string_view key, bool fallback) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  // Sections and keys keep the order they were first seen in.
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;

  std::vector<Section> sections_;
};

}  // namespace engine
