#pragma once
// The authored world as the game reads it: the animation list, the map's world objects and the
// state list of each, loaded with the game's own readers.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"
#include "game/world/Anim2DUserDataSet.h"
#include "game/world/GimmickUserData.h"

namespace tinkerlight::world_content {

std::filesystem::path WorldDir();
nlohmann::json ReadJson(const std::filesystem::path& path);

// content/world/animations.json; a file that does not load fails the test.
const App::scripts::Anim2D::Anim2DUserDataSet& Animations();

struct MapObject {
  std::string stateList;  // relative to the map, e.g. gimmicks/Rock00.json
  std::string look;       // the map's note of state 0's look, "—" for none
  engine::Vec2 position;  // the centre of the rectangle's bottom unit
};

// The map's world objects (layer "gimmicks") by name.
const std::map<std::string, MapObject>& MapObjects();

// The state list of every map object that loads, by object name; load errors fail the test.
const std::map<std::string, App::scripts::Gimmick::GimmickUserDataRef>& Gimmicks();

// One object's states; an object that is missing fails the test with an empty list.
const App::scripts::Gimmick::GimmickUserData& StatesOf(const std::string& name);

}  // namespace tinkerlight::world_content
