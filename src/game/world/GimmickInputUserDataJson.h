#pragma once
#include <string_view>

#include "game/world/GimmickInputUserData.h"
#include "game/world/WorldDataReader.h"

namespace App::scripts::Gimmick {

// A riddle's answer, inline in a gimmick state's Input field:
//   { "Success": "1984", "WordList": ["0", "1", ...], "Flag": "Nazo_KingNumLock",
//     "SuccessMessage": { ... }, "Title": "Nazo01_Key", "IsFive": false }
// Absent fields keep their defaults (answer "0123", the wheels 0 to 9).
bool ReadGimmickInputUserData(WorldDataReader& reader, const nlohmann::json& value, std::string_view path,
                              GimmickInputUserData& out);
// A field holding a riddle (null or absent: no riddle).
bool ReadGimmickInputField(WorldDataReader& reader, const nlohmann::json& record, std::string_view path,
                           const char* key, GimmickInputUserDataRef& out);

}  // namespace App::scripts::Gimmick
