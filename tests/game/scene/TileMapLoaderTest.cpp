/*
 * Checks that LoadTileMap turns a map file into world units and refuses a bad one with a message
 * that says where the fault is. The tests edit the JSON held in a TestWorld, which reaches the
 * loader only when WriteMap puts it on disk, so every edit must come before the load. Two tests
 * load good maps and compare the result field by field. The refusals are rows of a table, each
 * applied to a new standard world so that its change is the only difference.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TempDir.h"
#include "TestWorld.h"
#include "game/world/map/AtlasCatalog.h"
#include "game/world/map/TileMapLoader.h"

namespace {

using App::scripts::Map::AtlasCatalog;
using App::scripts::Map::LoadTileMap;
using App::scripts::Map::TileFrame;
using App::scripts::Map::TileMap;
using scene_test::json;
using scene_test::Property;
using scene_test::TestWorld;

// Compares with a small tolerance because edges such as -14.8 have no exact float value. The
// rectangle's x and y are its lower left corner: the bounds of the whole map start at (0, -24) and
// reach up 24 units to 0.
void ExpectRect(const engine::Rect& rect, float x, float y, float w, float h) {
  EXPECT_NEAR(rect.x, x, 1e-4);
  EXPECT_NEAR(rect.y, y, 1e-4);
  EXPECT_NEAR(rect.w, w, 1e-4);
  EXPECT_NEAR(rect.h, h, 1e-4);
}

class TileMapLoaderTest : public ::testing::Test {
 protected:
  // Writes the map as it stands at the moment of the call, then reads it back. A refusal gives an
  // empty optional and leaves its reason in error, which the tests print. The catalog ends with
  // this call, while the tests go on reading the returned map.
  std::optional<TileMap> Load() {
    AtlasCatalog atlases(world.sprites);
    return LoadTileMap(world.WriteMap(), &atlases, &error);
  }

  testing_support::TempDir dir;
  // Must stay below dir: members are built in the order of their declaration, and the world needs
  // the folder's path.
  TestWorld world{dir.path()};
  std::string error;
};

TEST_F(TileMapLoaderTest, ReadsTheMapInWorldUnitsFromItsTopLeftCorner) {
  const auto map = Load();
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->columns, 40);
  EXPECT_EQ(map->rows, 24);
  ExpectRect(map->Bounds(), 0, -24, 40, 24);
  // The object layers (walls, gimmicks, points and the others) share the single entry "Objects".
  // Its place in the list shows that the layer "over" is drawn after them and "ground" before.
  EXPECT_EQ(map->drawOrder, (std::vector<std::string>{"ground", "Objects", "over"}));

  ASSERT_EQ(map->tileLayers.size(), 2u);
  const auto& over = map->tileLayers[1];
  EXPECT_EQ(over.name, "over");
  // The editor's top-left tile is in the top row, which counts last from the bottom.
  const int roof = over.cells[23 * 40 + 0];
  // Stops here on a cell without a tile, since a negative index cast to size_t would become a huge
  // one and read far outside frames.
  ASSERT_GE(roof, 0);
  EXPECT_EQ(map->frames[static_cast<std::size_t>(roof)], (TileFrame{"tiles", "roof"}));
  // Cell 0 is the bottom left corner, where this layer is empty. The roof in the opposite row is
  // cell 23 * 40 + 0 = 920.
  EXPECT_EQ(over.cells[0], App::scripts::Map::kNoTile);
  EXPECT_EQ(map->frames[static_cast<std::size_t>(map->tileLayers[0].cells[0])], (TileFrame{"tiles", "grass"}));

  ASSERT_EQ(map->walls.size(), 2u);
  // The two kinds of wall are opposites: a Wall stops movement but not sight, a RayWall sight but
  // not movement. A third combination, both at once, is covered by the rayWall property in the
  // next test.
  ExpectRect(map->walls[0].rect, 20, -24, 1, 24);
  EXPECT_TRUE(map->walls[0].blocksMovement);
  EXPECT_FALSE(map->walls[0].blocksSight);
  ExpectRect(map->walls[1].rect, 4, -14.8f, 5, 0.2f);
  EXPECT_FALSE(map->walls[1].blocksMovement);
  EXPECT_TRUE(map->walls[1].blocksSight);

  ASSERT_EQ(map->gimmicks.size(), 3u);
  ExpectRect(map->gimmicks[0].rect, 4, -20, 1, 1);
  // Rock00 covers x 4 to 5 and y -20 to -19, so its position is the centre of that square. Exact
  // comparison works for these positions because whole and half numbers have exact float values.
  EXPECT_EQ(map->gimmicks[0].position, (engine::Vec2{4.5f, -19.5f}));
  EXPECT_EQ(map->gimmicks[0].stateList, "gimmicks/rock.json");
  EXPECT_EQ(map->gimmicks[0].look, "rock");
  // A tall gimmick stands on the middle of its bottom unit.
  EXPECT_EQ(map->FindGimmick("Sign00")->position, (engine::Vec2{6.5f, -13.5f}));
  ASSERT_EQ(map->decorations.size(), 1u);
  EXPECT_EQ(map->decorations[0].frame, "lamp");
  EXPECT_EQ(map->decorations[0].atlas, "objects");
  EXPECT_EQ(map->decorations[0].position, (engine::Vec2{10.0f, -10.0f}));

  ASSERT_EQ(map->events.size(), 1u);
  EXPECT_EQ(map->events[0].EventType, App::scripts::Map::StoryEvent::Event00);
  EXPECT_EQ(map->events[0].EventFlag, Define::Flag::Event00);
  EXPECT_EQ(map->events[0].IgnoreFlag, Define::Flag::None);
  ExpectRect(map->events[0].rect, 2, -10, 2, 2);

  EXPECT_EQ(map->player.position, (engine::Vec2{2.5f, -19.5f}));
  EXPECT_EQ(map->player.animations,
            (std::vector<std::string>{"player_walk_down", "player_walk_left", "player_walk_up", "player_walk_right"}));
  EXPECT_EQ(map->FindPoint("WestOfWall")->position, (engine::Vec2{17.0f, -12.0f}));
  EXPECT_NE(map->FindPoint("EventController02/_PlayerPos"), nullptr);
  // The standard map sets its own limits, so the camera stops at x 30 although the map reaches 40.
  ExpectRect(map->cameraLimits, 0, -24, 30, 24);
  EXPECT_FALSE(map->cameraOffset);
  ASSERT_TRUE(map->mirror);
  EXPECT_FLOAT_EQ(map->mirror->lineY, -4.0f);
  ExpectRect(*map->mirror->glass, 1, -4, 2, 2);
  EXPECT_EQ(map->animations, "animations.json");
  // File names in the map are relative to the folder the map lies in, here world, not to the root
  // of the assets.
  EXPECT_EQ(map->Resolve("gimmicks/rock.json"), world.root / "world" / "gimmicks" / "rock.json");
}

TEST_F(TileMapLoaderTest, ExternalTilesetsNameTheirAtlasAndDefaultsFillTheRest) {
  // A tileset file beside the map that names its atlas by property, as a hand-made one would.
  json tileset = scene_test::Tileset(1, "ground tiles", {"grass", "roof"});
  // The first tile id belongs to the map's reference to a tileset, not to the tileset's own file,
  // so it moves into the entry that names ground.tsj. The tileset is called "ground tiles" while
  // its property says "tiles"; the frame check below expects "tiles", so the property has to win
  // over the name.
  tileset.erase("firstgid");
  tileset["properties"] = {Property("atlas", "tiles")};
  world.WriteText("world/ground.tsj", tileset.dump());
  world.map["tilesets"] = {{{"firstgid", 1}, {"source", "ground.tsj"}}};
  // Replaces the whole list, which also drops the standard camera limits. That is why cameraLimits
  // is expected to cover the full map, 0 to 40 and -24 to 0. The pair for CameraOffset has a blank
  // after its comma, which the loader must accept.
  world.map["properties"] = {Property("animations", "anims/all.json"), Property("openDoor", "door_open"),
                             Property("CameraOffset", "5.5, 3"), Property("pixelsPerUnit", 16)};
  json& mirror = world.Layer("mirror")["objects"];
  mirror.erase(1);  // no glass
  // Without the point mark and its properties the object can give its height only through the line
  // drawn below.
  mirror[0].erase("point");
  mirror[0].erase("properties");
  // Polyline points are relative to the object's own position. Both have y 0, so the line is level
  // and lies at the height of the object itself, which must still come out as -4.
  mirror[0]["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 64}, {"y", 0}}};
  json& players = world.Layer("points")["objects"][0];
  // The blanks around the commas are deliberate: "a_left " must be read as "a_left", or no
  // animation of that name would be found.
  players["properties"] = {Property("animations", "a_down,a_left , a_up, a_right")};
  // On an object of type Wall this property adds the blocking of sight and keeps that of movement,
  // so both flags are expected to be true.
  world.Layer("walls")["objects"][0]["properties"] = {Property("rayWall", true)};

  const auto map = Load();
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->frames[static_cast<std::size_t>(map->tileLayers[0].cells[0])], (TileFrame{"tiles", "grass"}));
  ExpectRect(map->cameraLimits, 0, -24, 40, 24);
  EXPECT_EQ(map->cameraOffset, (engine::Vec2{5.5f, 3.0f}));
  ASSERT_TRUE(map->mirror);
  EXPECT_FLOAT_EQ(map->mirror->lineY, -4.0f);
  EXPECT_FALSE(map->mirror->glass);
  EXPECT_TRUE(map->walls[0].blocksMovement);
  EXPECT_TRUE(map->walls[0].blocksSight);
  EXPECT_EQ(map->player.animations, (std::vector<std::string>{"a_down", "a_left", "a_up", "a_right"}));
  EXPECT_EQ(map->animations, "anims/all.json");
  EXPECT_EQ(map->openDoor, "door_open");
}

// One way to spoil the standard map. The text in what labels a failure and also names the folder
// the case's world is written to, so it must differ from row to row and contain no slash. The
// change runs before the map is written.
struct BadMap {
  const char* what;
  std::function<void(TestWorld&)> change;
  std::vector<std::string> message;  // every part must appear
};

// Returns a reference into the world's own JSON, so assigning to the result edits the map that
// WriteMap will save. Adding to or erasing from the same layer's objects can make the reference
// invalid. An unknown name throws, so a misspelt row cannot pass on to the loader with the map
// unchanged.
json& ObjectNamed(TestWorld& world, const std::string& layer, const std::string& name) {
  for (json& object : world.Layer(layer)["objects"]) {
    if (object["name"] == name) return object;
  }
  throw std::out_of_range(name);
}

// The standard walls and `count` more, small ones side by side.
void AddWalls(TestWorld& world, int count) {
  // Rows of 600 one-pixel walls fit into the map's 640 pixels, and the 14 rows needed for 8187
  // walls end at pixel 209 of 384. All of them lie inside the map, so only their number can be
  // refused: 2 standard walls, 8187 more, 3 gimmicks and 1 event zone make 8193, one above the
  // limit.
  json& walls = world.Layer("walls")["objects"];
  for (int i = 0; i < count; ++i) {
    walls.push_back(scene_test::Rectangle(1000 + i, "wall", (i % 600) * 1.0, (i / 600) * 16.0, 1, 1));
    walls.back()["type"] = "Wall";
  }
}

// Beyond 32 bits: read narrowed, the number 2^32 + 40 would be the 40 of the standard map.
constexpr std::uint64_t kWrappingForty = (std::uint64_t{1} << 32) + 40;

// The expected parts follow the way to the fault: the file, the layer or tileset, the object with
// its id, then the reason. Tile positions in the messages are column and row in the editor's
// order, so index 41 of a layer 40 columns wide is tile (1, 1). The value 0x80000001 is tile id 1
// with the highest bit set, one of the bits the editor uses to mark a flipped tile.
const BadMap kBadMaps[] = {
    {"isometric", [](TestWorld& w) { w.map["orientation"] = "isometric"; }, {"world.tmj: ", "isometric"}},
    {"big tiles", [](TestWorld& w) { w.map["tilewidth"] = 32; }, {"world.tmj: ", "16x16"}},
    {"infinite", [](TestWorld& w) { w.map["infinite"] = true; }, {"world.tmj: ", "infinite"}},
    {"other pixels per unit",
     [](TestWorld& w) { w.map["properties"].push_back(Property("pixelsPerUnit", "32")); },
     {"world.tmj: ", "pixelsPerUnit"}},
    {"limits the wrong way round",
     [](TestWorld& w) {
       // The standard pair with its corners swapped: the left limit 30 lies to the right of the
       // right limit 0, and the upper limit -24 lies below the lower limit 0.
       w.map["properties"] = {Property("LimitUpLeft", "30, -24"), Property("LimitDownRight", "0,0")};
     },
     {"world.tmj: ", "LimitUpLeft"}},
    {"limit that is no pair",
     [](TestWorld& w) { w.map["properties"] = {Property("LimitUpLeft", "0")}; },
     {"world.tmj: property 'LimitUpLeft' must be two finite numbers"}},
    {"image layer",
     [](TestWorld& w) {
       w.map["layers"].push_back({{"type", "imagelayer"}, {"name", "sky"}});
     },
     {"world.tmj: layer 'sky'", "imagelayer"}},
    {"group layer",
     [](TestWorld& w) {
       w.map["layers"].push_back({{"type", "group"}, {"name", "town"}});
     },
     {"world.tmj: layer 'town'", "group"}},
    {"object without type",
     [](TestWorld& w) { ObjectNamed(w, "points", "Far")["type"] = ""; },
     {"world.tmj: layer 'points': object 'Far' (id 9)", "has no type"}},
    {"object of an unknown type",
     [](TestWorld& w) { ObjectNamed(w, "points", "Far")["type"] = "Spawn"; },
     {"object 'Far' (id 9)", "type 'Spawn'"}},
    {"gimmick without state list",
     [](TestWorld& w) { ObjectNamed(w, "gimmicks", "Sign00").erase("properties"); },
     {"world.tmj: layer 'gimmicks': object 'Sign00' (id 4)", "missing property 'stateList'"}},
    {"misspelt property",
     [](TestWorld& w) { ObjectNamed(w, "gimmicks", "Sign00")["properties"].push_back(Property("states", "x")); },
     {"object 'Sign00' (id 4)", "unknown property 'states'"}},
    {"flipped tile",
     [](TestWorld& w) { w.Layer("ground")["data"][1] = 0x80000001u; },
     {"world.tmj: layer 'ground': tile at (1, 0)", "flipped"}},
    {"tile of no tileset",
     [](TestWorld& w) { w.Layer("ground")["data"][41] = 99; },
     {"layer 'ground': tile at (1, 1)", "tile id 99"}},
    {"tile without frame",
     [](TestWorld& w) { w.Layer("ground")["data"][2] = 4; },
     {"layer 'ground': tile at (2, 0)", "has no property 'frame'"}},
    {"frame not in the atlas",
     [](TestWorld& w) { w.map["tilesets"][0]["tiles"][2]["properties"][0]["value"] = "lava"; },
     {"tileset 'tiles': tile 2", "atlas 'tiles' has no frame 'lava'"}},
    {"decoration frame not in the atlas",
     [](TestWorld& w) { ObjectNamed(w, "gimmicks", "Lamp")["properties"][0]["value"] = "torch"; },
     {"object 'Lamp' (id 14)", "atlas 'objects' has no frame 'torch'"}},
    {"tileset that is a device",
     [](TestWorld& w) {
       // Reading this device never reaches an end, so a loader that tried to take in the whole
       // file would hang. It has to be refused by its kind, before any reading.
       w.map["tilesets"] = {{{"firstgid", 1}, {"source", "/dev/zero"}}};
     },
     {"/dev/zero: is not a regular file"}},
    {"tileset that is a folder",
     [](TestWorld& w) {
       // A dot stands for the folder of the map itself, which exists but is no file; the message
       // shows the path as joined, "world/.".
       w.map["tilesets"] = {{{"firstgid", 1}, {"source", "."}}};
     },
     {"world/.: is not a regular file"}},
    {"width beyond 32 bits",
     [](TestWorld& w) {
       // The tile layers get the same width as the map, so a comparison of the two finds nothing
       // wrong and only the range check can refuse the number. The message must show it in full:
       // 4294967296 + 40 = 4294967336.
       w.map["width"] = kWrappingForty;
       for (json& layer : w.map["layers"]) {
         if (layer["type"] == "tilelayer") layer["width"] = kWrappingForty;
       }
     },
     {"world.tmj: field 'width' must be a whole number from 1 to 1024, not 4294967336"}},
    {"layer height beyond 32 bits",
     [](TestWorld& w) { w.Layer("over")["height"] = (std::uint64_t{1} << 32) + 24; },
     {"world.tmj: layer 'over': field 'height' must be a whole number from 1 to 1024, not 4294967320"}},
    {"map too large for memory",
     [](TestWorld& w) {
       // Together these ask for 10,000,000,000 cells a layer, so the size must be refused before
       // memory is taken for it. Both fields are out of range, and the message names the width
       // because that is the one reported first.
       w.map["width"] = 100000;
       w.map["height"] = 100000;
     },
     {"world.tmj: field 'width' must be a whole number from 1 to 1024, not 100000"}},
    {"tileset of too many tiles",
     [](TestWorld& w) { w.map["tilesets"][0]["tilecount"] = 1 << 20; },
     {"world.tmj: tileset 'tiles': field 'tilecount' must be a whole number from 0 to 65536"}},
    {"opacity above 1",
     [](TestWorld& w) { w.Layer("over")["opacity"] = 1.5; },
     {"world.tmj: layer 'over': field 'opacity' must be from 0 to 1, not 1.5"}},
    {"negative opacity",
     [](TestWorld& w) { w.Layer("over")["opacity"] = -0.25; },
     {"world.tmj: layer 'over': field 'opacity' must be from 0 to 1, not -0.25"}},
    {"more tile layers than the game draws",
     [](TestWorld& w) {
       // With "ground" and "over" the 31 copies make 33 tile layers, and the last copy, over30, is
       // the first beyond 32. Each copy gets its own name, as a repeated one is refused for
       // another reason. The layer is copied by value, so the growth of the list cannot invalidate
       // it.
       for (int i = 0; i < 31; ++i) {
         json layer = w.Layer("over");
         layer["name"] = "over" + std::to_string(i);
         w.map["layers"].push_back(layer);
       }
     },
     {"world.tmj: layer 'over30': is one tile layer too many; the game draws at most 32"}},
    {"more colliders than the physics takes",
     [](TestWorld& w) { AddWalls(w, 8187); },
     {"world.tmj: has 8193 colliders (walls, gimmicks and event zones); the game builds at most 8192"}},
    {"more objects than the game holds",
     [](TestWorld& w) {
       // The points go into the gimmicks layer, and a point is no collider, so the limit on
       // colliders is not met first. Two walls, three gimmicks and the lamp are counted before
       // them, so Far0 is object 7 and Far16378 is object 16385, the first one too many. Its id is
       // 20000 + 16378 = 36378.
       json& points = w.Layer("gimmicks")["objects"];
       for (int i = 0; i < 16384; ++i) {
         points.push_back(scene_test::PointObject(20000 + i, "Far" + std::to_string(i), 8, 8));
         points.back()["type"] = "Point";
       }
     },
     {"world.tmj: layer 'gimmicks': object 'Far16378' (id 36378): is object 16385; a map holds at most 16384"}},
    {"missing tileset file",
     [](TestWorld& w) {
       w.map["tilesets"] = {{{"firstgid", 1}, {"source", "gone.tsj"}}};
     },
     {"gone.tsj", "cannot be read"}},
    {"base64 data", [](TestWorld& w) { w.Layer("over")["encoding"] = "base64"; }, {"world.tmj: layer 'over'", "CSV"}},
    {"unknown flag",
     [](TestWorld& w) { ObjectNamed(w, "events", "Zone00")["properties"][1]["value"] = "Nope"; },
     {"layer 'events': object 'Zone00' (id 6)", "property 'EventFlag' names no flag: 'Nope'"}},
    {"event without its flag",
     [](TestWorld& w) { ObjectNamed(w, "events", "Zone00")["properties"].erase(1); },
     {"object 'Zone00' (id 6)", "missing property 'EventFlag'"}},
    {"two objects of one name",
     [](TestWorld& w) { ObjectNamed(w, "points", "Far")["name"] = "Rock00"; },
     {"layer 'points': object 'Rock00' (id 9)", "name another object already has"}},
    {"unnamed gimmick",
     [](TestWorld& w) { ObjectNamed(w, "gimmicks", "Sign00")["name"] = ""; },
     {"layer 'gimmicks': object id 4", "needs a name"}},
    {"no player start",
     [](TestWorld& w) { w.Layer("points")["objects"].erase(0); },
     {"world.tmj: ", "no point 'PlayerStart'"}},
    {"three player animations",
     [](TestWorld& w) { ObjectNamed(w, "points", "PlayerStart")["properties"] = {Property("animations", "a, b, c")}; },
     {"object 'PlayerStart' (id 7)", "four animations"}},
    {"slanted mirror line",
     [](TestWorld& w) {
       // The object must stop being a point before it can be a line. The second end lies 8 pixels
       // lower than the first, so there is no single height to mirror at.
       json& line = ObjectNamed(w, "mirror", "MirrorLine");
       line.erase("point");
       line.erase("properties");
       line["polyline"] = {{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 8}}};
     },
     {"object 'MirrorLine' (id 12)", "horizontal"}},
    {"glass without a mirror line",
     [](TestWorld& w) { w.Layer("mirror")["objects"].erase(0); },
     {"object 'MirrorGlass' (id 13)", "MirrorLine"}},
    {"ellipse wall",
     [](TestWorld& w) { w.Layer("walls")["objects"][0]["ellipse"] = true; },
     {"layer 'walls': object 'EastWall' (id 1)", "ellipse"}},
    {"rotated gimmick",
     [](TestWorld& w) { ObjectNamed(w, "gimmicks", "Rock00")["rotation"] = 45; },
     {"object 'Rock00' (id 3)", "rotated"}},
    {"point as gimmick",
     [](TestWorld& w) { ObjectNamed(w, "gimmicks", "Rock00")["point"] = true; },
     {"object 'Rock00' (id 3)", "rectangle"}},
    {"wall wider than the map",
     [](TestWorld& w) { ObjectNamed(w, "walls", "EastWall")["width"] = 1e30; },
     {"layer 'walls': object 'EastWall' (id 1)", "lies outside the map (x 0 to 40, y -24 to 0)"}},
    {"width beyond the float range",
     [](TestWorld& w) { ObjectNamed(w, "walls", "EastWall")["width"] = 1e39; },
     {"object 'EastWall' (id 1)", "field 'width' must be a finite number"}},
    {"gimmick left of the map",
     [](TestWorld& w) { ObjectNamed(w, "gimmicks", "Rock00")["x"] = -64; },
     {"object 'Rock00' (id 3)", "lies outside the map"}},
    {"point below the map",
     [](TestWorld& w) { ObjectNamed(w, "points", "Far")["y"] = 400; },
     {"object 'Far' (id 9)", "lies outside the map"}},
    {"mirror line far off",
     [](TestWorld& w) { ObjectNamed(w, "mirror", "MirrorLine")["properties"] = {Property("y", "-1e30")}; },
     {"object 'MirrorLine' (id 12)", "property 'y' lies outside the map"}},
    {"infinite camera offset",
     [](TestWorld& w) { w.map["properties"] = {Property("CameraOffset", "inf, 3")}; },
     {"world.tmj: property 'CameraOffset' must be two finite numbers"}},
    {"camera offset larger than the map",
     [](TestWorld& w) { w.map["properties"] = {Property("CameraOffset", "100, 3")}; },
     {"world.tmj: property 'CameraOffset' must be from 0 up to the map's width and height"}},
    {"camera limit off the map",
     [](TestWorld& w) { w.map["properties"] = {Property("LimitDownRight", "1e30, -24")}; },
     {"world.tmj: property 'LimitDownRight' lies outside the map"}},
    {"pixel size not a number",
     [](TestWorld& w) { w.map["properties"] = {Property("pixelsPerUnit", "nan")}; },
     {"world.tmj: property 'pixelsPerUnit' must be a number"}},
    {"unknown event",
     [](TestWorld& w) { ObjectNamed(w, "events", "Zone00")["properties"][0]["value"] = "Event09"; },
     {"object 'Zone00' (id 6)",
      "property 'EventType' names no event: 'Event09' (known: Event00, Event01, Event02, "
      "Event03)"}},
    {"layer of the wrong size", [](TestWorld& w) { w.Layer("over")["width"] = 39; }, {"layer 'over'", "39x24"}},
    {"two layers of one name",
     [](TestWorld& w) { w.Layer("over")["name"] = "ground"; },
     {"layer 'ground'", "name of another drawn layer"}},
};

// Covers values that are merely off the map as well as ones that are no usable number. A wall
// width of 1e30 fits a float and is refused for leaving the map, while 1e39 exceeds the largest
// float, about 3.4e38, and is refused as not finite. A point at pixel y 400 is at world y -25, one
// unit below the lower edge.
TEST_F(TileMapLoaderTest, RefusesMapsTheGameCannotUseNamingFileAndObject) {
  for (const BadMap& bad : kBadMaps) {
    SCOPED_TRACE(bad.what);
    // Each row gets a new standard world in a folder of its own, so no change or leftover file
    // reaches the next row.
    TestWorld broken(dir.path() / bad.what);
    bad.change(broken);
    AtlasCatalog atlases(broken.sprites);
    std::string problem;
    // An expectation, not an assertion, so a row that fails does not keep the later ones from
    // running; the trace above tells which row it was.
    EXPECT_FALSE(LoadTileMap(broken.WriteMap(), &atlases, &problem));
    // Each part may stand anywhere in the message. Their order is not checked, and the wording
    // between them is free to change.
    for (const std::string& part : bad.message) EXPECT_NE(problem.find(part), std::string::npos) << problem;
  }
}

TEST_F(TileMapLoaderTest, AMissingOrMalformedFileSaysSo) {
  // No atlas catalog is passed, since neither file gets as far as naming a frame.
  EXPECT_FALSE(LoadTileMap(dir.path() / "none.tmj", nullptr, &error));
  EXPECT_NE(error.find("none.tmj: cannot be read"), std::string::npos) << error;
  world.WriteText("world/world.tmj", "{ not json");
  // Calls the loader directly: Load would first write the good map over the broken text.
  EXPECT_FALSE(LoadTileMap(world.mapFile, nullptr, &error));
  EXPECT_NE(error.find("world.tmj: is not valid JSON"), std::string::npos) << error;
}

}  // namespace
