#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/world/Anim2DUserDataSet.h"
#include "game/world/GimmickUserData.h"
#include "game/world/map/AtlasCatalog.h"
#include "game/world/map/TileMap.h"

namespace App::scripts::System {

// Everything the game scene is built from, read and checked before any
// object exists: the map, the animations, every gimmick's state list and
// the atlas its looks are drawn from (both in the order of map.gimmicks),
// and the player's walking animations with their atlas.
struct GameWorld {
  Map::TileMap map;
  Anim2D::Anim2DUserDataSet animations;
  std::vector<Gimmick::GimmickUserDataRef> gimmickStates;
  // Empty for a gimmick that never shows anything.
  std::vector<std::string> gimmickAtlases;
  // Down, left, up, right.
  std::vector<Anim2D::Anim2DUserDataRef> playerAnimations;
  std::string playerAtlas;
  Anim2D::Anim2DUserDataRef openDoor;
  // The windows' authored texts (riddle sheets, tutorial pages): the ui/
  // folder beside the world's folder among the assets.
  std::filesystem::path uiDir;
  // The music and sound effects: the sound/ folder beside it.
  std::filesystem::path soundDir;
};

// Reads the map and what it names and checks that the pieces fit: every
// frame an animation shows is in the atlas it names (`spritesDir` holds the
// packed <atlas>.json files), and all looks of one object share an atlas
// (an object has one sprite display). Null, with the first problem in
// *error naming the file and the object, when something does not fit.
std::shared_ptr<const GameWorld> LoadGameWorld(const std::filesystem::path& mapFile,
                                               const std::filesystem::path& spritesDir, std::string* error);
// The same against the atlases of `atlases`, which keeps them for the drawing.
std::shared_ptr<const GameWorld> LoadGameWorld(const std::filesystem::path& mapFile, Map::AtlasCatalog& atlases,
                                               std::string* error);

}  // namespace App::scripts::System
