/*
 * Builds messages from JSON, either from a field of another record or from a whole file. Both
 * routes end in ReadMessageUserData, which fills a record its caller supplies; the wrappers create
 * that record and hand it out, shared and read-only, only after a complete read.
 */
#include "game/world/MessageUserDataJson.h"

#include <memory>

namespace App::scripts::Message {

using json = nlohmann::json;

bool ReadMessageUserData(WorldDataReader& reader, const json& value, std::string_view path, MessageUserData& out) {
  return reader.Record(value, path, "a message", {"MessageIDList", "Nazo", "IsBug"}) &&
         reader.EnumList(value, path, "MessageIDList", "text identifier", out.MessageIDList_) &&
         reader.Enum(value, path, "Nazo", "riddle", out.Nazo_) && reader.Bool(value, path, "IsBug", out.IsBug_);
}

bool ReadMessageField(WorldDataReader& reader, const json& record, std::string_view path, const char* key,
                      MessageUserDataRef& out) {
  const json* value = WorldDataReader::Field(record, key);
  // An absent or null field counts as success and leaves out untouched, so the caller's initial
  // value stands.
  if (value == nullptr || value->is_null()) return true;
  auto message = std::make_shared<MessageUserData>();
  if (!ReadMessageUserData(reader, *value, WorldDataReader::Path(path, key), *message)) return false;
  out = std::move(message);
  return true;
}

MessageUserDataRef ParseMessageUserData(std::string_view text, std::string_view fileName, std::string* error) {
  WorldDataReader reader{std::string(fileName)};
  auto message = std::make_shared<MessageUserData>();
  const auto root = reader.Parse(text);
  // Fields are read only if the text parsed; after either failure the message is taken from the
  // reader.
  if (root && ReadMessageUserData(reader, *root, "", *message)) return message;
  if (error != nullptr) *error = reader.Error();
  return nullptr;
}

MessageUserDataRef LoadMessageUserData(const std::filesystem::path& path, std::string* error) {
  const auto text = ReadWorldDataFile(path, error);
  if (!text) return nullptr;
  return ParseMessageUserData(*text, path.string(), error);
}

}  // namespace App::scripts::Message
