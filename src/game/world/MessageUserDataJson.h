#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "game/world/MessageUserData.h"
#include "game/world/WorldDataReader.h"

namespace App::scripts::Message {

// A message, inline in a gimmick file or as a file of its own:
//   { "MessageIDList": ["Rock00_s00_00"], "Nazo": "Nazo2_DelRock", "IsBug": false }
// Pages are text identifiers, Nazo a riddle, both by member name.
bool ReadMessageUserData(WorldDataReader& reader, const nlohmann::json& value, std::string_view path,
                         MessageUserData& out);
// A field holding a message (null or absent: no message).
bool ReadMessageField(WorldDataReader& reader, const nlohmann::json& record, std::string_view path, const char* key,
                      MessageUserDataRef& out);

// Null with a message naming the file and the field in *error.
MessageUserDataRef ParseMessageUserData(std::string_view text, std::string_view fileName, std::string* error);
MessageUserDataRef LoadMessageUserData(const std::filesystem::path& path, std::string* error);

}  // namespace App::scripts::Message
