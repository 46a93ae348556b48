#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "game/world/Anim2DUserDataSet.h"
#include "game/world/GimmickUserData.h"

namespace App::scripts::Gimmick {

// A gimmick file holds its list of states, most general first:
//   { "StateList": [ { "StateFlagList": [], "View": "Rock00", "IsCollision": true, "IsBug": true,
//                      "Command": "DEL ROCK", "RepairFlag": "Rock00_DelRock", ... },
//                    { "StateFlagList": ["Rock00_DelRock"], "View": "Empty" } ] }
// Flags, text identifiers and riddles are member names, views are names in
// `animations`; messages and riddles are written inline. Absent fields are
// empty (false, None, no message). The list must hold at least one state.
//
// Null with a message naming the file and the field in *error.
GimmickUserDataRef ParseGimmickUserData(std::string_view text, std::string_view fileName,
                                        const Anim2D::Anim2DUserDataSet& animations, std::string* error);
GimmickUserDataRef LoadGimmickUserData(const std::filesystem::path& path, const Anim2D::Anim2DUserDataSet& animations,
                                       std::string* error);

}  // namespace App::scripts::Gimmick
