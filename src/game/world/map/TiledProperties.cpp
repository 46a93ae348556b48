/*
 * Holds the custom properties of one JSON record and hands them out by type. The constructor
 * copies the list into values_ by name, and the getters look there and judge a value only when it
 * is asked for. An absent property gives nullopt or the fallback, while a present one that does
 * not fit throws. Unknown names go unnoticed until ExpectOnly is called, so a reader has to call
 * it with the names it uses.
 */
#include "game/world/map/TiledProperties.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/world/map/MapFormatError.h"
#include "game/world/map/TiledJson.h"

namespace App::scripts::Map {

// A record without 'properties' gives an empty set. If a name is listed twice, the later entry
// replaces the earlier one. Messages use where_, as the parameter has already been moved from.
TiledProperties::TiledProperties(const nlohmann::json& owner, std::string where) : where_(std::move(where)) {
  const auto it = owner.find("properties");
  if (it == owner.end()) return;
  if (!it->is_array()) throw MapFormatError(where_, "field 'properties' must be a list");
  for (const nlohmann::json& property : *it) {
    if (!property.is_object()) throw MapFormatError(where_, "every property must be an object");
    const std::string name = StringField(property, "name", where_);
    const std::string type = OptionalString(property, "type", "string", where_ + ": property '" + name + "'");
    values_[name] = Value{type, RequireField(property, "value", where_ + ": property '" + name + "'")};
  }
}

// The pointer leads into values_, so it must not outlive this object.
const TiledProperties::Value* TiledProperties::Find(std::string_view name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

std::string TiledProperties::Name(std::string_view name) const { return "property '" + std::string(name) + "'"; }

// The kind of the JSON value decides here, not the type noted beside it. An empty text is returned
// as it is; only RequiredString refuses it.
std::optional<std::string> TiledProperties::String(std::string_view name) const {
  const Value* value = Find(name);
  if (value == nullptr) return std::nullopt;
  if (!value->value.is_string()) throw MapFormatError(where_, Name(name) + " must be a text");
  return value->value.get<std::string>();
}

std::string TiledProperties::RequiredString(std::string_view name) const {
  auto text = String(name);
  if (!text) throw MapFormatError(where_, "missing " + Name(name));
  if (text->empty()) throw MapFormatError(where_, Name(name) + " is empty");
  return *text;
}

// Unlike Number, this reads no texts: "true" in quotes throws.
bool TiledProperties::Bool(std::string_view name, bool fallback) const {
  const Value* value = Find(name);
  if (value == nullptr) return fallback;
  if (!value->value.is_boolean()) throw MapFormatError(where_, Name(name) + " must be of type bool");
  return value->value.get<bool>();
}

namespace {

// The whole of `text` as a number.
std::optional<double> ParseNumber(std::string_view text) {
  // Blanks around the number are dropped, and the rest must be used up to its end: " 12.5 " gives
  // 12.5, while "12.5m" stops at the m and is refused. A text of blanks alone gives nullopt.
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  double value = 0.0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  const auto [stop, problem] = std::from_chars(begin, end, value);
  // "inf" and "nan" parse too, but no map distance is infinite.
  if (problem != std::errc{} || stop != end || !std::isfinite(static_cast<float>(value))) return std::nullopt;
  return value;
}

}  // namespace

// A number may also be written as a text, so "16" reads like 16. Nullopt means only that the
// property is absent; a present value that is no number throws.
std::optional<double> TiledProperties::Number(std::string_view name) const {
  const Value* value = Find(name);
  if (value == nullptr) return std::nullopt;
  if (value->value.is_number()) {
    if (!std::isfinite(value->value.get<float>()))
      throw MapFormatError(where_, Name(name) + " must be a finite number");
    return value->value.get<double>();
  }
  const auto number = value->value.is_string() ? ParseNumber(value->value.get<std::string>()) : std::nullopt;
  if (!number) throw MapFormatError(where_, Name(name) + " must be a number");
  return number;
}

std::optional<engine::Vec2> TiledProperties::Pair(std::string_view name) const {
  const auto text = String(name);
  if (!text) return std::nullopt;
  // The split is at the first comma: "4, -2" gives "4" and " -2", hence (4, -2). In "1, 2, 3" the
  // second part is "2, 3", which is not one number, so the pair is refused, as is a text without a
  // comma.
  const auto comma = text->find(',');
  const auto x = comma == std::string::npos ? std::nullopt : ParseNumber(std::string_view(*text).substr(0, comma));
  const auto y = comma == std::string::npos ? std::nullopt : ParseNumber(std::string_view(*text).substr(comma + 1));
  if (!x || !y) {
    throw MapFormatError(where_, Name(name) + " must be two finite numbers \"x, y\", not '" + *text + "'");
  }
  return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

// Takes the property's name beside the text so that the message can tell which property holds the
// unknown flag.
Define::Flag TiledProperties::ToFlag(std::string_view name, const std::string& text) const {
  const auto flag = Brindle::Utility::FromString<Define::Flag>(text);
  if (!flag) throw MapFormatError(where_, Name(name) + " names no flag: '" + text + "'");
  return *flag;
}

// The fallback stands in for an absent property only; a text that names no flag throws and does
// not fall back.
Define::Flag TiledProperties::Flag(std::string_view name, Define::Flag fallback) const {
  const auto text = String(name);
  return text ? ToFlag(name, *text) : fallback;
}

Define::Flag TiledProperties::RequiredFlag(std::string_view name) const { return ToFlag(name, RequiredString(name)); }

// Names starting with kNotePrefix pass whatever the list holds. The first other name that is not
// listed throws, and the message shows the accepted ones: for a and b it ends in "(known: a, b)".
void TiledProperties::ExpectOnly(std::initializer_list<std::string_view> known) const {
  for (const auto& [name, value] : values_) {
    if (name.starts_with(kNotePrefix) || std::find(known.begin(), known.end(), name) != known.end()) continue;
    std::string list;
    for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    throw MapFormatError(where_,
                         "unknown " + Name(name) + (list.empty() ? " (none is used here)" : " (known: " + list + ")"));
  }
}

}  // namespace App::scripts::Map
