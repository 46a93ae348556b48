#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/world/Anim2DUserData.h"
#include "game/world/Anim2DUserDataSet.h"
#include "game/world/WorldDataReader.h"

namespace App::scripts::Anim2D {

// The animation file names every animation of the world:
//   { "animations": {
//       "rock_bug": { "atlas": "objects", "frames": ["rock_bug_0", "rock_bug_1"], "interval": 0.2, "loop": true },
//       "door_open": { "atlas": "objects", "frames": ["door_0", { "sprite": "door_1", "interval": 0.5 }] } } }
// Frames are frame names of the atlas; "interval" (seconds, default 0.1) is
// every frame's unless a frame gives its own; "loop" defaults to false.
bool ReadAnim2DUserData(WorldDataReader& reader, const nlohmann::json& value, std::string_view path,
                        Anim2DUserData& out);

// Null with a message naming the file and the field in *error.
std::optional<Anim2DUserDataSet> ParseAnim2DUserDataSet(std::string_view text, std::string_view fileName,
                                                        std::string* error);
std::optional<Anim2DUserDataSet> LoadAnim2DUserDataSet(const std::filesystem::path& path, std::string* error);

// A field naming an animation of `animations` (null or absent: no animation).
bool ReadAnimationName(WorldDataReader& reader, const nlohmann::json& record, std::string_view path, const char* key,
                       const Anim2DUserDataSet& animations, Anim2DUserDataRef& out);

}  // namespace App::scripts::Anim2D
