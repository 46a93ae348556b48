#pragma once
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/system/Flag.h"

namespace App::scripts::Map {

// The custom properties the editor keeps on a map, layer, tileset, tile or
// object ("properties": [{"name", "type", "value"}]). Readers throw
// MapFormatError naming the owner and the property.
class TiledProperties {
 public:
  // `where` names the owner in messages.
  TiledProperties(const nlohmann::json& owner, std::string where);

  bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
  std::string RequiredString(std::string_view name) const;
  std::optional<std::string> String(std::string_view name) const;
  bool Bool(std::string_view name, bool fallback) const;
  // A number, written as a number or as a text ("16", "-8.5").
  std::optional<double> Number(std::string_view name) const;
  // Two numbers written as a text "x, y".
  std::optional<engine::Vec2> Pair(std::string_view name) const;
  // A flag by member name; absent reads as `fallback`.
  Define::Flag Flag(std::string_view name, Define::Flag fallback) const;
  Define::Flag RequiredFlag(std::string_view name) const;

  // Properties whose names begin with this are notes for the map's authors.
  static constexpr std::string_view kNotePrefix = "_";

  // Every property but the notes must be one of `known`: a misspelt one
  // would otherwise be silently ignored.
  void ExpectOnly(std::initializer_list<std::string_view> known) const;

 private:
  struct Value {
    std::string type;
    nlohmann::json value;
  };

  const Value* Find(std::string_view name) const;
  std::string Name(std::string_view name) const;
  Define::Flag ToFlag(std::string_view name, const std::string& text) const;

  std::string where_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace App::scripts::Map
