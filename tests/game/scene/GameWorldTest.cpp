/*
 * Loads small worlds from disk with LoadGameWorld and checks what comes back. The first test reads
 * an intact world and looks at the states, animations and atlases found. The second takes a table
 * of worlds with one thing spoiled in each: it builds a fresh world, applies the change, writes
 * the map and expects no result and an error that names the place. A new rule for world data fits
 * in as another row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TempDir.h"
#include "TestWorld.h"
#include "game/scene/GameWorld.h"

namespace {

using App::scripts::System::LoadGameWorld;
using scene_test::json;
using scene_test::TestWorld;

TEST(GameWorldTest, ReadsEveryGimmicksStatesAndThePlayersAnimations) {
  testing_support::TempDir dir;
  TestWorld world(dir.path());
  std::string error;
  const auto loaded = LoadGameWorld(world.WriteMap(), world.sprites, &error);
  ASSERT_NE(loaded, nullptr) << error;
  // Gimmicks keep one order in all lists: index 0 is the rock here, and the atlas names below
  // follow the same order.
  ASSERT_EQ(loaded->gimmickStates.size(), 3u);
  EXPECT_EQ(loaded->gimmickStates[0]->StateList.size(), 2u);
  EXPECT_EQ(loaded->gimmickStates[0]->StateList[0].RepairFlag, Define::Flag::Rock00_DelRock);
  ASSERT_EQ(loaded->playerAnimations.size(), 4u);
  // The walks are listed as down, left, up, right, so index 1 is the left one.
  EXPECT_EQ(loaded->playerAnimations[1]->SpriteDataList_[0].Sprite_, "pl_l0");
  EXPECT_EQ(loaded->gimmickAtlases, (std::vector<std::string>{"objects", "objects", "characters"}));
  EXPECT_EQ(loaded->playerAtlas, "characters");
  // Empty is allowed here because no gimmick of this world is a closed door.
  EXPECT_EQ(loaded->openDoor, nullptr);
}

// One way to spoil the world: `change` edits the map in memory or the files on disk, and each part
// of `message` must occur in the error.
struct BadWorld {
  const char* what;
  std::function<void(TestWorld&)> change;
  std::vector<std::string> message;
};

const BadWorld kBadWorlds[] = {
    {"state list that is a device",
     [](TestWorld& w) {
       for (json& object : w.Layer("gimmicks")["objects"]) {
         if (object["name"] != "Sign00") continue;
         for (json& property : object["properties"]) {
           // Reading /dev/zero would never come to an end, so the loader has to refuse it by the
           // kind of file it is.
           if (property["name"] == "stateList") property["value"] = "/dev/zero";
         }
       }
     },
     {"world.tmj: gimmick 'Sign00': world data '/dev/zero': the file is not a regular file"}},
    {"animation file that is a folder",
     [](TestWorld& w) { w.map["properties"] = {scene_test::Property("animations", "gimmicks")}; },
     {"gimmicks': the file is not a regular file"}},
    {"buggy state that no repair can end",
     [](TestWorld& w) {
       // The state is a bug with a command but has no RepairFlag, so no flag could ever take the
       // gimmick out of it.
       w.WriteText("world/gimmicks/sign.json",
                   R"({ "StateList": [ { "View": "sign", "IsBug": true, "Command": "DEL SIGN" } ] })");
     },
     {"gimmick 'Sign00': ", "field 'StateList[0].RepairFlag' must name the flag its repair turns on"}},
    {"missing state list",
     [](TestWorld& w) { std::filesystem::remove(w.root / "world" / "gimmicks" / "sign.json"); },
     {"world.tmj: gimmick 'Sign00': ", "sign.json"}},
    {"state list naming an unknown animation",
     [](TestWorld& w) { w.WriteText("world/gimmicks/sign.json", R"({ "StateList": [ { "View": "ghost" } ] })"); },
     {"world.tmj: gimmick 'Sign00': ", "ghost"}},
    {"frame missing from the look's atlas",
     [](TestWorld& w) {
       // Keeps the rock and the lamp, so the sign's frame is the one that is missing.
       w.WriteAtlas("objects", {"rock", "lamp"});
     },
     {"gimmick 'Sign00': gimmicks/sign.json: StateList[0].View: frame 'sign' is not in atlas 'objects'"}},
    {"looks from two atlases",
     [](TestWorld& w) {
       // Each look is valid by itself; the fault lies in the pair, 'sign' from objects and 'bugy'
       // from characters.
       w.WriteText("world/gimmicks/sign.json",
                   R"({ "StateList": [ { "View": "sign" }, { "StateFlagList": ["Event00"], "View": "bugy" } ] })");
     },
     {"gimmick 'Sign00': gimmicks/sign.json: StateList[1].View: draws from atlas 'characters'", "one atlas"}},
    {"look that is not state 0's",
     [](TestWorld& w) { w.map["layers"][2]["objects"][0]["properties"][1]["value"] = "sign"; },
     {"gimmick 'Rock00': property 'look' is 'sign', which is not the View of state 0"}},
    {"player animation missing",
     [](TestWorld& w) {
       // The second of the four names is unknown, the others exist.
       w.Layer("points")["objects"][0]["properties"] = {
           scene_test::Property("animations", "player_walk_down, walk_sideways, player_walk_up, player_walk_right")};
     },
     {"world.tmj: object 'PlayerStart': animations.json has no animation 'walk_sideways'"}},
    {"player frame missing from its atlas",
     [](TestWorld& w) {
       // The frames for walking down stay, so the check passes that animation and stops at the one
       // for walking left.
       w.WriteAtlas("characters", {"pl_d0", "pl_d1", "bugy"});
     },
     {"object 'PlayerStart': animation 'player_walk_left': frame 'pl_l0' is not in atlas 'characters'"}},
    {"malformed animation file",
     [](TestWorld& w) { w.WriteText("world/animations.json", "[1, 2"); },
     {"animations.json"}},
    {"gimmick placed off the map",
     [](TestWorld& w) {
       // MovedPos is a place on the map, not a distance, and is compared with the map's limits as
       // it stands.
       w.WriteText("world/gimmicks/sign.json",
                   R"({ "StateList": [ { "View": "sign" }, { "IsMoved": true, "MovedPos": [1e30, -3] } ] })");
     },
     {"world.tmj: gimmick 'Sign00': gimmicks/sign.json: StateList[1].MovedPos: (1e+30, -3) lies outside the map "
      "(x 0 to 40, y -24 to 0)"}},
    {"gimmick moved off the map",
     [](TestWorld& w) {
       // Move is a distance from where the gimmick stands: the sign at (6.5, -13.5) moved by (0,
       // 30) ends at y 16.5, above the map's top at 0.
       w.WriteText("world/gimmicks/sign.json",
                   R"({ "StateList": [ { "View": "sign", "IsRepairMove": true, "Move": [0, 30] } ] })");
     },
     {"gimmick 'Sign00': gimmicks/sign.json: StateList[0].Move: (6.5, 16.5) lies outside the map"}},
    {"closed door without an open-door picture",
     [](TestWorld& w) {
       // A closed door makes the map's openDoor property necessary; the intact world does without
       // it.
       w.WriteText("world/gimmicks/sign.json", R"({ "StateList": [ { "View": "sign", "IsCloseDoor": true } ] })");
     },
     {"world.tmj: property 'openDoor': missing; gimmick 'Sign00' is a closed door"}},
    {"open-door picture from another atlas",
     [](TestWorld& w) {
       w.WriteText("world/gimmicks/sign.json", R"({ "StateList": [ { "View": "sign", "IsCloseDoor": true } ] })");
       // 'bugy' is a known animation, so the lookup succeeds and the comparison with the door's
       // own atlas is what fails.
       w.map["properties"] = {scene_test::Property("openDoor", "bugy")};
     },
     {"property 'openDoor': draws from atlas 'characters' but the closed door 'Sign00' from 'objects'"}},
    {"unknown open-door animation",
     [](TestWorld& w) { w.map["properties"] = {scene_test::Property("openDoor", "door_wide_open")}; },
     {"world.tmj: property 'openDoor': ", "door_wide_open"}},
};

TEST(GameWorldTest, RefusesAWorldWhosePartsDoNotFitNamingWhere) {
  testing_support::TempDir dir;
  for (const BadWorld& bad : kBadWorlds) {
    SCOPED_TRACE(bad.what);
    // Each case gets a folder of its own, so files rewritten or removed by one cannot spoil the
    // next.
    TestWorld world(dir.path() / bad.what);
    // Comes before WriteMap, which puts the changed map on disk.
    bad.change(world);
    std::string error;
    EXPECT_EQ(LoadGameWorld(world.WriteMap(), world.sprites, &error), nullptr);
    // Checks the parts one by one, leaving the wording between them free.
    for (const std::string& part : bad.message) EXPECT_NE(error.find(part), std::string::npos) << error;
  }
}

}  // namespace
