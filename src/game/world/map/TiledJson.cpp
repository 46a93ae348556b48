/*
 * Reads single fields from parsed JSON and turns every mismatch into a MapFormatError that names
 * the place and the field. The typed readers all fetch their value through RequireField, and the
 * optional ones step in only when the key is absent. Whole files pass through ParseJsonObject,
 * which ensures that the root is an object before fields are asked of it.
 */
#include "game/world/map/TiledJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/DataFile.h"
#include "game/world/map/MapFormatError.h"

namespace App::scripts::Map {
namespace {

using json = nlohmann::json;

std::string Field(const char* key) { return std::string("field '") + key + "'"; }

}  // namespace

// The result refers into `record`, which must outlive it. A record that is not an object has no
// keys to find, so it is reported as missing the field.
const json& RequireField(const json& record, const char* key, const std::string& where) {
  const auto it = record.find(key);
  if (it == record.end()) throw MapFormatError(where, "missing " + Field(key));
  return *it;
}

int IntField(const json& record, const char* key, const std::string& where) {
  return IntField(record, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), where);
}

int IntField(const json& record, const char* key, int low, int high, const std::string& where) {
  const json& value = RequireField(record, key, where);
  // A number written with a fraction part is held as a float, so 16.0 is refused although its
  // value is whole.
  if (!value.is_number_integer()) throw MapFormatError(where, Field(key) + " must be a whole number");
  // Compared at full width: narrowed first, 4294967360 would read as 64.
  const bool fits = !value.is_number_unsigned() ||
                    value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // An unsigned value above the signed 64-bit range would wrap: 18446744073709551615 would read as
  // -1 and could pass a range that allows it. The 0 is never returned, because !fits throws first.
  const std::int64_t number = fits ? value.get<std::int64_t>() : 0;
  if (!fits || number < low || number > high) {
    throw MapFormatError(where, Field(key) + " must be a whole number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not " + value.dump());
  }
  return static_cast<int>(number);
}

double NumberField(const json& record, const char* key, const std::string& where) {
  const json& value = RequireField(record, key, where);
  if (!value.is_number()) throw MapFormatError(where, Field(key) + " must be a number");
  // A number beyond the game's float reads as infinite and breaks physics and drawing.
  if (!std::isfinite(value.get<float>())) throw MapFormatError(where, Field(key) + " must be a finite number");
  // The float is used for the check alone; callers get the value in double precision.
  return value.get<double>();
}

std::string StringField(const json& record, const char* key, const std::string& where) {
  const json& value = RequireField(record, key, where);
  if (!value.is_string()) throw MapFormatError(where, Field(key) + " must be a text");
  return value.get<std::string>();
}

// The fallback covers an absent key only. A key present with null, or with another kind of value,
// still throws, and the same holds for the two readers below.
std::string OptionalString(const json& record, const char* key, const std::string& fallback, const std::string& where) {
  return record.contains(key) ? StringField(record, key, where) : fallback;
}

double OptionalNumber(const json& record, const char* key, double fallback, const std::string& where) {
  return record.contains(key) ? NumberField(record, key, where) : fallback;
}

bool OptionalBool(const json& record, const char* key, bool fallback, const std::string& where) {
  if (!record.contains(key)) return fallback;
  const json& value = record.at(key);
  if (!value.is_boolean()) throw MapFormatError(where, Field(key) + " must be true or false");
  return value.get<bool>();
}

json ParseJsonObject(std::string_view text, const std::string& where) {
  // With exceptions switched off the parser returns a discarded value for bad text, which keeps
  // the library's own exception type from escaping past callers that catch MapFormatError.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) throw MapFormatError(where, "is not valid JSON");
  if (!root.is_object()) throw MapFormatError(where, "must hold a JSON object");
  return root;
}

json ReadJsonFile(const std::filesystem::path& file, const std::string& where) {
  std::string problem;
  const auto text = engine::ReadDataFile(file, engine::kDataFileLimit, &problem);
  if (!text) throw MapFormatError(where, problem);
  return ParseJsonObject(*text, where);
}

}  // namespace App::scripts::Map
