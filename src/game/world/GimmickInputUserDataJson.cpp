/*
 * Fills a riddle record from a JSON object held inside another record. The field reader looks the
 * key up, builds a fresh record with its defaults, hands it to the record reader and publishes it
 * only once every field has been read.
 */
#include "game/world/GimmickInputUserDataJson.h"

#include <memory>

#include "game/world/MessageUserDataJson.h"

namespace App::scripts::Gimmick {

using json = nlohmann::json;

bool ReadGimmickInputUserData(WorldDataReader& reader, const json& value, std::string_view path,
                              GimmickInputUserData& out) {
  // The chain stops at the first field that fails, leaving out partly filled;
  // ReadGimmickInputField throws such a record away.
  if (!reader.Record(value, path, "a riddle", {"Success", "WordList", "Flag", "SuccessMessage", "Title", "IsFive"}) ||
      !reader.String(value, path, "Success", out.Success) ||
      !reader.StringList(value, path, "WordList", out.WordList) ||
      !reader.Enum(value, path, "Flag", "flag", out.Flag) ||
      !Message::ReadMessageField(reader, value, path, "SuccessMessage", out.SuccessMessage) ||
      !reader.Enum(value, path, "Title", "text identifier", out.Title) ||
      !reader.Bool(value, path, "IsFive", out.IsFive)) {
    return false;
  }
  // Wheels with nothing to show could never be answered.
  if (out.WordList.empty()) return reader.Fail(WorldDataReader::Path(path, "WordList"), "must list at least one word");
  return true;
}

bool ReadGimmickInputField(WorldDataReader& reader, const json& record, std::string_view path, const char* key,
                           GimmickInputUserDataRef& out) {
  const json* value = WorldDataReader::Field(record, key);
  // A missing key counts as success and leaves out as the caller had it, which for a new state is
  // null.
  if (value == nullptr || value->is_null()) return true;
  auto input = std::make_shared<GimmickInputUserData>();
  if (!ReadGimmickInputUserData(reader, *value, WorldDataReader::Path(path, key), *input)) return false;
  out = std::move(input);
  return true;
}

}  // namespace App::scripts::Gimmick
