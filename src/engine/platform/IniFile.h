#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A human-readable settings file: [section] headers, key = value lines and
// ; or # comments. It is kept line by line as it was read, so saving writes
// back the player's comments, blank lines and lines it could not read, and
// changes only the lines of the keys that were set. Saving writes the whole
// file to a temporary and renames it over the old one, so a crash never
// leaves half a file.
class IniFile {
 public:
  IniFile() = default;
  // Keys point at their lines: a copy would point into the original.
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  IniFile(IniFile&&) = default;
  IniFile& operator=(IniFile&&) = default;
  ~IniFile() = default;

  // Unreadable or malformed lines are kept and skipped with a warning naming
  // the line; a missing file is an empty one. A UTF-8 byte-order mark at the
  // start is read past (and written back). What is no regular file of a sane
  // size (a folder, /dev/zero, a runaway file) is not read, with a warning,
  // and then never saved over: the player's file stays as it is.
  static IniFile Load(const std::filesystem::path& file);
  bool Save(const std::filesystem::path& file) const;

  // A key given twice means its last value.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;
  int GetInt(std::string_view section, std::string_view key, int fallback) const;
  bool GetBool(std::string_view section, std::string_view key, bool fallback) const;
  // Rewrites the key's line, else adds one after the section's last key (a
  // new section goes at the end of the file).
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  using Lines = std::list<std::string>;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

  struct Entry {
    Lines::iterator line;
    std::string value;
  };
  struct Section {
    // The section's last key or header line, after which a new key goes;
    // none for keys before the first header that the file does not have yet.
    std::optional<Lines::iterator> last;
    ByName<Entry> entries;
  };
  Section& SectionToSet(std::string_view name);
  void ReadLine(std::string line, const std::filesystem::path& file, int number, std::string& section);

  Lines lines_;
  // The file was there but refused unread.
  bool refused_ = false;
  ByName<Section> sections_;
  bool byteOrderMark_ = false;
};

}  // namespace engine
