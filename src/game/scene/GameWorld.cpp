/*
 * Reads the map, the animation set and the gimmicks' state lists, checks them against each other
 * and the atlases, and gathers them in one GameWorld. The helpers stop at the first problem by
 * throwing WorldError, which LoadGameWorld turns into null and a message. The order of steps
 * matters: the map names the animation file, state lists are read against the animations, and the
 * door check uses the states and atlases that LoadGimmicks stored under each gimmick's index.
 */
#include "game/scene/GameWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/world/Anim2DUserDataJson.h"
#include "game/world/GimmickUserDataJson.h"
#include "game/world/map/AtlasCatalog.h"
#include "game/world/map/TileMapLoader.h"

namespace App::scripts::System {
namespace {

using Anim2D::Anim2DUserDataRef;

// A problem found while reading; the first one ends the load.
struct WorldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An animation without frames counts as no picture, just like null, so the frame and atlas checks
// pass over both.
bool Shows(const Anim2DUserDataRef& animation) { return animation != nullptr && !animation->SpriteDataList_.empty(); }

// Every frame of `animation` must be a frame of the atlas it names.
void CheckFrames(Map::AtlasCatalog& atlases, const Anim2DUserDataRef& animation, const std::string& where) {
  if (!Shows(animation)) return;
  std::string error;
  const Map::AtlasCatalog::FrameNames* names = atlases.Frames(animation->Atlas_, &error);
  if (names == nullptr) throw WorldError(where + ": " + error);
  for (const Anim2D::SpriteData& frame : animation->SpriteDataList_) {
    if (!names->contains(frame.Sprite_)) {
      throw WorldError(where + ": frame '" + frame.Sprite_ + "' is not in atlas '" + animation->Atlas_ + "'");
    }
  }
}

// The one atlas all these looks are drawn from; empty when none shows anything.
class SharedAtlas {
 public:
  // `owner` names the object in messages.
  explicit SharedAtlas(std::string owner) : Owner_(std::move(owner)) {}

  // The first look that shows something fixes the atlas, and later ones must match it. Looks of
  // nothing, atlas A and A again give A; looks from A and then B throw. First_ remembers where A
  // came from, so the message can name both places.
  void Add(const Anim2DUserDataRef& animation, const std::string& where) {
    if (!Shows(animation)) return;
    if (Atlas_.empty()) {
      Atlas_ = animation->Atlas_;
      First_ = where;
    } else if (animation->Atlas_ != Atlas_) {
      throw WorldError(Owner_ + ": " + where + ": draws from atlas '" + animation->Atlas_ + "' but " + First_ +
                       " from '" + Atlas_ + "'; one object shows one atlas");
    }
  }
  const std::string& atlas() const { return Atlas_; }

 private:
  std::string Owner_;
  std::string Atlas_;
  std::string First_;
};

// Never returns null: an unknown name throws, so callers use the result without a test.
Anim2DUserDataRef Animation(const GameWorld& world, const std::string& name, const std::string& where) {
  Anim2DUserDataRef animation = world.animations.Find(name);
  if (animation == nullptr) throw WorldError(where + ": " + world.map.animations + " has no animation '" + name + "'");
  return animation;
}

// A gimmick placed or moved off the map could never be reached again, nor drawn.
void CheckPlacements(const Map::TileMap& map, const Map::MapGimmick& gimmick, const Gimmick::GimmickStateData& state,
                     const std::string& field, const std::string& where) {
  const auto check = [&](engine::Vec2 spot, const char* name) {
    if (map.Covers(spot)) return;
    throw WorldError(fmt::format("{}: {}.{}: ({}, {}) lies outside the map ({})", where, field, name, spot.x, spot.y,
                                 map.ExtentText()));
  };
  // MovedPos is a position on the map, while Move is an offset from where the gimmick starts. A
  // gimmick at (3, 2) with a Move of (0, -1) is therefore checked at (3, 1).
  if (state.IsMoved) check(state.MovedPos, "MovedPos");
  if (state.IsMove || state.IsRepairMove) check(gimmick.position + state.Move, "Move");
}

void LoadGimmick(GameWorld& world, Map::AtlasCatalog& atlases, const Map::MapGimmick& gimmick,
                 const Gimmick::GimmickUserDataRef& states, const std::string& where) {
  SharedAtlas atlas(where);
  for (std::size_t i = 0; i < states->StateList.size(); ++i) {
    const std::string field = gimmick.stateList + ": StateList[" + std::to_string(i) + "]";
    CheckPlacements(world.map, gimmick, states->StateList[i], field, where);
    const std::string view = field + ".View";
    CheckFrames(atlases, states->StateList[i].View, where + ": " + view);
    atlas.Add(states->StateList[i].View, view);
  }
  // The map's 'look' must agree with the list's first state. kNoLook demands that state 0 shows
  // nothing, a name demands that very animation, and an empty look is not checked. Names are
  // compared by reference, so another animation with equal frames is still refused.
  if (gimmick.look == Map::kNoLook) {
    if (Shows(states->StateList.front().View)) {
      throw WorldError(where + ": property 'look' says state 0 shows nothing, but its View in " + gimmick.stateList +
                       " does");
    }
  } else if (!gimmick.look.empty() && Animation(world, gimmick.look, where) != states->StateList.front().View) {
    throw WorldError(where + ": property 'look' is '" + gimmick.look + "', which is not the View of state 0 in " +
                     gimmick.stateList);
  }
  // Both lists grow together, once per gimmick and in map order, because later steps find a
  // gimmick's states and atlas by its index in map.gimmicks.
  world.gimmickStates.push_back(states);
  world.gimmickAtlases.push_back(atlas.atlas());
}

void LoadGimmicks(GameWorld& world, Map::AtlasCatalog& atlases, const std::string& mapName) {
  std::map<std::string, Gimmick::GimmickUserDataRef> loaded;  // gimmicks may share a list
  for (const Map::MapGimmick& gimmick : world.map.gimmicks) {
    const std::string where = mapName + ": gimmick '" + gimmick.name + "'";
    // The first use of a list creates a null entry, which is the sign to load it; later gimmicks
    // share the loaded object. LoadGimmick still runs for each gimmick, since the placement checks
    // depend on its own position.
    Gimmick::GimmickUserDataRef& states = loaded[gimmick.stateList];
    std::string error;
    if (states == nullptr) {
      states = Gimmick::LoadGimmickUserData(world.map.Resolve(gimmick.stateList), world.animations, &error);
    }
    if (states == nullptr) throw WorldError(where + ": " + error);
    LoadGimmick(world, atlases, gimmick, states, where);
  }
}

void LoadPlayer(GameWorld& world, Map::AtlasCatalog& atlases, const std::string& mapName) {
  const std::string where = mapName + ": object 'PlayerStart'";
  SharedAtlas atlas(where);
  for (const std::string& name : world.map.player.animations) {
    Anim2DUserDataRef animation = Animation(world, name, where);
    const std::string what = "animation '" + name + "'";
    CheckFrames(atlases, animation, where + ": " + what);
    atlas.Add(animation, what);
    // Moved only after the checks have used it; the order of the map's list is kept.
    world.playerAnimations.push_back(std::move(animation));
  }
  world.playerAtlas = atlas.atlas();
}

bool HasClosedDoor(const Gimmick::GimmickUserData& states) {
  return std::any_of(states.StateList.begin(), states.StateList.end(),
                     [](const Gimmick::GimmickStateData& state) { return state.IsCloseDoor; });
}

// The picture every closed door shows when an ending opens them: without
// one they would show nothing, and each door shows it with its own display.
void LoadOpenDoor(GameWorld& world, Map::AtlasCatalog& atlases, const std::string& mapName) {
  const std::string where = mapName + ": property 'openDoor'";
  // A missing property is no error by itself. It becomes one below, at the first gimmick that has
  // a closed-door state.
  if (!world.map.openDoor.empty()) {
    world.openDoor = Animation(world, world.map.openDoor, where);
    CheckFrames(atlases, world.openDoor, where);
  }
  for (std::size_t i = 0; i < world.map.gimmicks.size(); ++i) {
    // Needs LoadGimmicks to have run, as the states and atlas are read by the gimmick's index.
    if (!HasClosedDoor(*world.gimmickStates[i])) continue;
    const std::string& door = world.map.gimmicks[i].name;
    if (!Shows(world.openDoor)) {
      throw WorldError(where + ": missing; gimmick '" + door + "' is a closed door and needs a picture for opening");
    }
    if (world.openDoor->Atlas_ != world.gimmickAtlases[i]) {
      throw WorldError(where + ": draws from atlas '" + world.openDoor->Atlas_ + "' but the closed door '" + door +
                       "' from '" + world.gimmickAtlases[i] + "'");
    }
  }
}

std::shared_ptr<GameWorld> Load(const std::filesystem::path& mapFile, Map::AtlasCatalog& atlases) {
  std::string error;
  auto map = Map::LoadTileMap(mapFile, &atlases, &error);
  if (!map) throw WorldError(error);
  auto world = std::make_shared<GameWorld>();
  // The map moves in first because everything after it resolves paths and names through
  // world->map.
  world->map = std::move(*map);
  auto animations = Anim2D::LoadAnim2DUserDataSet(world->map.Resolve(world->map.animations), &error);
  if (!animations) throw WorldError(error);
  world->animations = std::move(*animations);
  const std::string mapName = mapFile.filename().string();
  LoadGimmicks(*world, atlases, mapName);
  LoadPlayer(*world, atlases, mapName);
  LoadOpenDoor(*world, atlases, mapName);
  // Two steps up from the map file: assets/world/world.tmj leads to assets, and so to assets/ui
  // and assets/sound.
  world->uiDir = mapFile.parent_path().parent_path() / "ui";
  world->soundDir = mapFile.parent_path().parent_path() / "sound";
  return world;
}

}  // namespace

std::shared_ptr<const GameWorld> LoadGameWorld(const std::filesystem::path& mapFile,
                                               const std::filesystem::path& spritesDir, std::string* error) {
  // This catalog lasts only for the call. The world keeps atlas names, not atlas data, so it does
  // not depend on the catalog afterwards.
  Map::AtlasCatalog atlases(spritesDir);
  return LoadGameWorld(mapFile, atlases, error);
}

std::shared_ptr<const GameWorld> LoadGameWorld(const std::filesystem::path& mapFile, Map::AtlasCatalog& atlases,
                                               std::string* error) {
  try {
    return Load(mapFile, atlases);
  } catch (const WorldError& problem) {
    if (error != nullptr) *error = problem.what();
    return nullptr;
  }
}

}  // namespace App::scripts::System
