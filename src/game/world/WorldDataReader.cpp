/*
 * Checks parsed JSON field by field and copies good values out, signalling trouble by a false
 * return and one stored message. A caller parses the text, passes each object through Record, then
 * calls the typed readers with the path built so far by Path and Index. Record has to come first:
 * Field finds nothing in a value that is not an object, so the readers would take all its fields
 * as absent and succeed. A reader below that fails leaves its output as it was.
 */
#include "game/world/WorldDataReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/DataFile.h"

namespace App::scripts {

bool WorldDataReader::Fail(std::string_view field, std::string_view problem) {
  // Error_ is not reset between calls, so after a failure the same message stays, whatever is read
  // next.
  if (Error_.empty()) Error_ = fmt::format("world data '{}': field '{}' {}", FileName_, field, problem);
  return false;
}

std::optional<WorldDataReader::json> WorldDataReader::Parse(std::string_view text) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    Fail("(root)", fmt::format("is not valid JSON: {}", e.what()));
    return std::nullopt;
  }
}

bool WorldDataReader::Record(const json& value, std::string_view path, std::string_view what,
                             std::initializer_list<std::string_view> fields) {
  const std::string field = path.empty() ? "(root)" : std::string(path);
  if (!value.is_object()) return Fail(field, fmt::format("must be {} (an object)", what));
  for (const auto& [key, item] : value.items()) {
    if (key == kComment) continue;
    if (std::find(fields.begin(), fields.end(), key) == fields.end()) {
      return Fail(Path(path, key), fmt::format("is not a field of {}", what));
    }
  }
  return true;
}

const WorldDataReader::json* WorldDataReader::Field(const json& record, const char* key) {
  const auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

// At the root the path is empty and key Message stays Message; under StateList[2] it becomes
// StateList[2].Message.
std::string WorldDataReader::Path(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string WorldDataReader::Index(std::string_view path, std::size_t index) {
  return fmt::format("{}[{}]", path, index);
}

bool WorldDataReader::Bool(const json& record, std::string_view path, const char* key, bool& out) {
  const json* value = Field(record, key);
  // Absence counts as success and leaves out at the caller's default. An explicit null is present,
  // so it fails the type check.
  if (value == nullptr) return true;
  if (!value->is_boolean()) return Fail(Path(path, key), "must be true or false");
  out = value->get<bool>();
  return true;
}

bool WorldDataReader::NonNegative(const json& record, std::string_view path, const char* key, float& out) {
  const json* value = Field(record, key);
  if (value == nullptr) return true;
  // Written as a negated >= so that NaN fails too. The float is tested as well because 1e39 fits a
  // double but is infinite as a float.
  if (!value->is_number() || !(value->get<double>() >= 0.0) || !std::isfinite(value->get<float>())) {
    return Fail(Path(path, key), "must be a finite number of 0 or more");
  }
  out = value->get<float>();
  return true;
}

bool WorldDataReader::String(const json& record, std::string_view path, const char* key, std::string& out) {
  const json* value = Field(record, key);
  if (value == nullptr) return true;
  if (!value->is_string()) return Fail(Path(path, key), "must be a text");
  out = value->get<std::string>();
  return true;
}

bool WorldDataReader::StringList(const json& record, std::string_view path, const char* key,
                                 std::vector<std::string>& out) {
  const json* value = Field(record, key);
  if (value == nullptr) return true;
  const std::string field = Path(path, key);
  if (!value->is_array()) return Fail(field, "must be a list of texts");
  // Collected apart so that a bad third item leaves out untouched; an empty list does replace the
  // default with nothing.
  std::vector<std::string> items;
  for (std::size_t i = 0; i < value->size(); ++i) {
    if (!(*value)[i].is_string()) return Fail(Index(field, i), "must be a text");
    items.push_back((*value)[i].get<std::string>());
  }
  out = std::move(items);
  return true;
}

bool WorldDataReader::Vec2(const json& record, std::string_view path, const char* key, engine::Vec2& out) {
  const json* value = Field(record, key);
  if (value == nullptr) return true;
  if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
    return Fail(Path(path, key), "must be [x, y] with two numbers");
  }
  const engine::Vec2 vector{(*value)[0].get<float>(), (*value)[1].get<float>()};
  // A float too large for the game's float is infinite and breaks drawing and physics.
  if (!std::isfinite(vector.x) || !std::isfinite(vector.y)) return Fail(Path(path, key), "must hold finite numbers");
  out = vector;
  return true;
}

std::optional<std::string> ReadWorldDataFile(const std::filesystem::path& path, std::string* error) {
  std::string problem;
  auto text = engine::ReadDataFile(path, engine::kDataFileLimit, &problem);
  // The reason continues the sentence after "the file"; with a null error it is dropped and the
  // empty result alone tells of failure.
  if (!text && error != nullptr) *error = fmt::format("world data '{}': the file {}", path.string(), problem);
  return text;
}

}  // namespace App::scripts
