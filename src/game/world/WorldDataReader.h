#pragma once
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/utility/EnumNames.h"

namespace App::scripts {

// Reads the fields of authored world data (JSON) and keeps the first
// problem found, phrased for the person who wrote the file: it names the
// file and the field by its path, e.g. StateList[2].Message.Nazo. Every
// field is optional and keeps its default when absent; a key that is no
// field of its record is an error, so a misspelt field never goes unnoticed
// (except "_comment", which any record may carry for its author).
// Enumeration values are written as member names.
class WorldDataReader {
 public:
  using json = nlohmann::json;
  static constexpr std::string_view kComment = "_comment";

  explicit WorldDataReader(std::string fileName) : FileName_(std::move(fileName)) {}

  // Records the problem (the first one wins) and returns false.
  bool Fail(std::string_view field, std::string_view problem);
  const std::string& Error() const { return Error_; }

  // The text as JSON, or nullopt with a recorded error.
  std::optional<json> Parse(std::string_view text);

  // `value` must be an object whose keys all name one of `fields`.
  bool Record(const json& value, std::string_view path, std::string_view what,
              std::initializer_list<std::string_view> fields);

  bool Bool(const json& record, std::string_view path, const char* key, bool& out);
  bool NonNegative(const json& record, std::string_view path, const char* key, float& out);
  bool String(const json& record, std::string_view path, const char* key, std::string& out);
  bool StringList(const json& record, std::string_view path, const char* key, std::vector<std::string>& out);
  // [x, y]
  bool Vec2(const json& record, std::string_view path, const char* key, engine::Vec2& out);

  template <Brindle::Utility::NamedEnum E>
  bool Enum(const json& record, std::string_view path, const char* key, std::string_view kind, E& out) {
    const json* value = Field(record, key);
    return value == nullptr || EnumValue(*value, Path(path, key), kind, out);
  }

  template <Brindle::Utility::NamedEnum E>
  bool EnumList(const json& record, std::string_view path, const char* key, std::string_view kind,
                std::vector<E>& out) {
    const json* value = Field(record, key);
    if (value == nullptr) return true;
    const std::string field = Path(path, key);
    if (!value->is_array()) return Fail(field, "must be a list of " + std::string(kind) + " names");
    out.clear();
    for (std::size_t i = 0; i < value->size(); ++i) {
      E item{};
      if (!EnumValue((*value)[i], Index(field, i), kind, item)) return false;
      out.push_back(item);
    }
    return true;
  }

  // The field's value, or null when absent.
  static const json* Field(const json& record, const char* key);
  static std::string Path(std::string_view path, std::string_view key);
  static std::string Index(std::string_view path, std::size_t index);

 private:
  template <Brindle::Utility::NamedEnum E>
  bool EnumValue(const json& value, const std::string& field, std::string_view kind, E& out) {
    if (!value.is_string()) return Fail(field, "must be the name of a " + std::string(kind));
    const std::string name = value.get<std::string>();
    const auto member = Brindle::Utility::FromString<E>(name);
    if (!member) return Fail(field, "names no " + std::string(kind) + ": '" + name + "'");
    out = *member;
    return true;
  }

  std::string FileName_;
  std::string Error_;
};

// The whole file as text, or nullopt with the reason in *error.
std::optional<std::string> ReadWorldDataFile(const std::filesystem::path& path, std::string* error);

}  // namespace App::scripts
