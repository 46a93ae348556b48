/*
 * Turns a slot into its line of JSON and back. Writing puts the fields out as they are, with no
 * check. Reading goes in two steps: the text is parsed, then Check goes over the shape and range
 * of the fields, and only after that are they copied into typed members, so the typed reads meet
 * the types they ask for. What is wrong with a text travels as a message, where an empty message
 * means the slot is good.
 */
#include "game/system/SaveDataSlot.h"

#include <nlohmann/json.hpp>

#include "game/system/Flag.h"

namespace App::scripts::System {
namespace {

// The range test comes before the casts, so no number is cut down to a different flag on the way.
// An unsigned number too big for int64_t turns negative in get() and fails number >= 0, and 3.0 is
// a float to the parser, so it is refused as well.
bool IsFlagValue(const nlohmann::json& value) {
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= 0 && number <= INT32_MAX && Brindle::Utility::IsDefined(static_cast<Define::Flag>(number));
}

// Gives the first problem found, or an empty text for a good slot. Each contains() must stay ahead
// of its slot["..."]: on a const JSON object, operator[] with an absent key is undefined behaviour
// rather than an error.
std::string Check(const nlohmann::json& slot) {
  if (!slot.is_object()) return "not a JSON object";
  if (!slot.contains("Date") || !slot["Date"].is_string()) return "Date is not a text";
  if (!slot.contains("Index") || !slot["Index"].is_number_integer()) return "Index is not a number";
  const auto index = slot["Index"].get<std::int64_t>();
  // 0 and 99 pass, -1 and 100 do not. This also makes the later read into an int lossless.
  if (index < 0 || index >= SaveDataSlot::kSlotCount) return "Index is out of range";
  if (!slot.contains("KeyList") || !slot["KeyList"].is_array()) return "KeyList is not a list";
  if (!slot.contains("ValueList") || !slot["ValueList"].is_array()) return "ValueList is not a list";
  // The lists are paired by position, so flag i has no value, or value i no flag, once the lengths
  // differ.
  if (slot["KeyList"].size() != slot["ValueList"].size()) return "KeyList and ValueList differ in length";
  for (const auto& key : slot["KeyList"]) {
    if (!IsFlagValue(key)) return "KeyList holds " + key.dump() + ", which is no flag";
  }
  for (const auto& value : slot["ValueList"]) {
    if (!value.is_boolean()) return "ValueList holds " + value.dump() + ", which is not true or false";
  }
  return {};
}

}  // namespace

std::string SaveDataSlot::ToJson() const {
  // ordered_json writes the fields in the order of the assignments below, so moving one changes
  // the stored text.
  nlohmann::ordered_json json;
  json["Date"] = Date;
  json["Index"] = Index;
  json["KeyList"] = KeyList;
  json["ValueList"] = ValueList;
  return json.dump();
}

std::optional<SaveDataSlot> SaveDataSlot::FromJson(std::string_view text, std::string& error) {
  // The false turns parse exceptions off: bad text comes back as a discarded value, which the next
  // line turns into a message.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  // Assigned on success too, so a message left in `error` by an earlier call cannot make a good
  // slot look bad.
  error = json.is_discarded() ? "not valid JSON" : Check(json);
  if (!error.empty()) return std::nullopt;
  SaveDataSlot slot;
  slot.Date = json["Date"].get<std::string>();
  slot.Index = json["Index"].get<int>();
  slot.KeyList = json["KeyList"].get<std::vector<int>>();
  slot.ValueList = json["ValueList"].get<std::vector<bool>>();
  return slot;
}

}  // namespace App::scripts::System
