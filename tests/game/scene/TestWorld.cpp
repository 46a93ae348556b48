/*
 * Builds the standard test world, in memory as map JSON and on disk as atlases, animations, state
 * lists and texts. Local helpers turn world coordinates into editor pixels and feed the general
 * JSON builders, which StandardMap combines into the map. The TestWorld constructor writes
 * everything except the map. That goes out only with WriteMap, so a test can edit `map` first and
 * must call WriteMap before loading.
 */
#include "TestWorld.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

#include "TempDir.h"

namespace scene_test {
namespace {

// Pixels per tile and per world unit; it has to agree with the 16.0 in PixelX and PixelY.
constexpr int kPx = 16;

double X(double worldX) { return TestWorld::PixelX(worldX); }
double Y(double worldY) { return TestWorld::PixelY(worldY); }

// Fills in the type, which Rectangle and PointObject leave empty.
json Typed(json object, const std::string& type) {
  object["type"] = type;
  return object;
}

// A world rectangle (lower-left corner, size) as an editor rectangle.
json WorldRect(int id, const std::string& name, const std::string& type, double x, double y, double w, double h,
               std::vector<json> properties = {}) {
  // Editor rectangles start at the top-left with y down, so the top edge y + h is converted.
  // Sign00 with y -14 and h 2 has its top at -12, which is pixel 192; its 32 pixels reach down to
  // 224, world y -14.
  return Typed(Rectangle(id, name, X(x), Y(y + h), w * kPx, h * kPx, std::move(properties)), type);
}

json WorldPoint(int id, const std::string& name, const std::string& type, double x, double y,
                std::vector<json> properties = {}) {
  return Typed(PointObject(id, name, X(x), Y(y), std::move(properties)), type);
}

json StandardMap() {
  const int cells = TestWorld::kColumns * TestWorld::kRows;
  std::vector<std::uint32_t> over(cells, 0);
  // Cell 0 is the top-left corner. Tile ids start at firstgid 1, so 2 is the second frame, 'roof',
  // and 0 leaves a cell empty.
  over[0] = 2;
  // The fourth tile has an empty name, so the tileset includes a tile without a frame property.
  json map = EmptyMap(TestWorld::kColumns, TestWorld::kRows, {Tileset(1, "tiles", {"grass", "roof", "water", ""})});
  map["properties"] = {Property("LimitUpLeft", "0, 0"), Property("LimitDownRight", "30,-24")};
  // Order matters: a test reaches the gimmicks as layers[2], Rock00 as its object 0 and 'look' as
  // that object's property 1. Object ids are unique across layers, so a new object needs one above
  // 14.
  map["layers"] = json::array({
      TileLayer("ground", TestWorld::kColumns, TestWorld::kRows, std::vector<std::uint32_t>(cells, 1)),
      ObjectLayer("walls", {WorldRect(1, "EastWall", "Wall", 20, -24, 1, 24),
                            WorldRect(2, "Hedge", "RayWall", 4, -14.8, 5, 0.2)}),
      ObjectLayer("gimmicks",
                  {WorldRect(3, "Rock00", "Gimmick", 4, -20, 1, 1,
                             {Property("stateList", "gimmicks/rock.json"), Property("look", "rock")}),
                   WorldRect(4, "Sign00", "Gimmick", 6, -14, 1, 2, {Property("stateList", "gimmicks/sign.json")}),
                   WorldRect(5, "Bugy", "Gimmick", 14, -20, 1, 1, {Property("stateList", "gimmicks/bugy.json")}),
                   WorldPoint(14, "Lamp", "Decoration", 10, -10, {Property("frame", "lamp")})}),
      TileLayer("over", TestWorld::kColumns, TestWorld::kRows, over),
      ObjectLayer("events", {WorldRect(6, "Zone00", "EventTrigger", 2, -10, 2, 2,
                                       {Property("EventType", "Event00"), Property("EventFlag", "Event00")})}),
      ObjectLayer("points",
                  {WorldPoint(7, "PlayerStart", "Point", 2.5, -19.5), WorldPoint(8, "WestOfWall", "Point", 17, -12),
                   WorldPoint(9, "Far", "Point", 28, -4), WorldPoint(10, "BehindHedge", "Point", 6.5, -15),
                   WorldPoint(11, "EventController02/_PlayerPos", "Point", 12, -6)}),
      ObjectLayer("mirror", {WorldPoint(12, "MirrorLine", "", 10, -4, {Property("y", "-4")}),
                             WorldRect(13, "MirrorGlass", "", 1, -4, 2, 2)}),
  });
  return map;
}

// The walk animations carry the loader's default names. 'empty' has neither atlas nor frames and
// serves as the look of a repaired gimmick.
constexpr const char* kAnimations = R"({ "animations": {
  "rock": { "atlas": "objects", "frames": ["rock"] },
  "sign": { "atlas": "objects", "frames": ["sign"] },
  "bugy": { "atlas": "characters", "frames": ["bugy"], "loop": true },
  "empty": {},
  "player_walk_down": { "atlas": "characters", "frames": ["pl_d0", "pl_d1"], "loop": true },
  "player_walk_left": { "atlas": "characters", "frames": ["pl_l0", "pl_l1"], "loop": true },
  "player_walk_up": { "atlas": "characters", "frames": ["pl_u0", "pl_u1"], "loop": true },
  "player_walk_right": { "atlas": "characters", "frames": ["pl_r0", "pl_r1"], "loop": true }
} })";

// State 0 is the bug and names the flag that repairs it; state 1 requires that same flag and shows
// nothing. Setting the flag therefore swaps the states and lowers the bug count.
constexpr const char* kRock = R"({ "StateList": [
  { "View": "rock", "IsIcon": true, "IsCollision": true, "IsBug": true, "Command": "DEL ROCK",
    "RepairFlag": "Rock00_DelRock" },
  { "StateFlagList": ["Rock00_DelRock"], "View": "empty" } ] })";

// One state with no flags and no IsBug, so the sign never changes and is not counted as a bug.
constexpr const char* kSign = R"({ "StateList": [ { "View": "sign", "IsIcon": true, "IsCollision": true } ] })";

// Follows the rock's two-state pattern, but without IsIcon or a Command and with IsDelBugy set.
constexpr const char* kBugy = R"({ "StateList": [
  { "View": "bugy", "IsCollision": true, "IsBug": true, "IsDelBugy": true, "RepairFlag": "Npc01__Bugy_DelBugy" },
  { "StateFlagList": ["Npc01__Bugy_DelBugy"], "View": "empty" } ] })";

}  // namespace

json Property(const std::string& name, const json& value) {
  // Anything but a boolean is labelled a string, so numbers are passed as text, as with "-4" for
  // the mirror line.
  return {{"name", name}, {"type", value.is_boolean() ? "bool" : "string"}, {"value", value}};
}

// x and y are the top-left corner in pixels. The properties key is left out when there are none,
// so code that indexes it needs an object that has some.
json Rectangle(int id, const std::string& name, double x, double y, double w, double h, std::vector<json> properties) {
  json object = {{"id", id},   {"name", name}, {"type", ""},    {"x", x},         {"y", y},
                 {"width", w}, {"height", h},  {"rotation", 0}, {"visible", true}};
  if (!properties.empty()) object["properties"] = std::move(properties);
  return object;
}

// A point is a rectangle of zero size with the extra 'point' mark.
json PointObject(int id, const std::string& name, double x, double y, std::vector<json> properties) {
  json object = Rectangle(id, name, x, y, 0, 0, std::move(properties));
  object["point"] = true;
  return object;
}

// `data` runs row by row from the top-left and must hold columns * rows ids; the size is not
// checked here. The layer id is the same for all tile layers, so layers are told apart by name.
json TileLayer(const std::string& name, int columns, int rows, std::vector<std::uint32_t> data) {
  return {{"type", "tilelayer"}, {"name", name}, {"id", 1}, {"width", columns},
          {"height", rows},      {"x", 0},       {"y", 0},  {"opacity", 1},
          {"visible", true},     {"data", data}};
}

json ObjectLayer(const std::string& name, std::vector<json> objects) {
  return {{"type", "objectgroup"}, {"name", name}, {"id", 2}, {"draworder", "topdown"}, {"opacity", 1},
          {"visible", true},       {"x", 0},       {"y", 0},  {"objects", objects}};
}

// Describes an image with all tiles in a single row: four frames give 4 columns and a width of 64
// pixels.
json Tileset(int firstgid, const std::string& atlas, const std::vector<std::string>& frames) {
  json tiles = json::array();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The id comes from the index, so skipping an unnamed tile does not shift the ids after it,
    // and tilecount still includes it.
    if (frames[i].empty()) continue;
    tiles.push_back({{"id", i}, {"properties", {Property("frame", frames[i])}}});
  }
  return {{"firstgid", firstgid},       {"name", atlas},
          {"tilewidth", kPx},           {"tileheight", kPx},
          {"tilecount", frames.size()}, {"columns", frames.size()},
          {"image", atlas + ".png"},    {"imagewidth", kPx * static_cast<int>(frames.size())},
          {"imageheight", kPx},         {"tiles", tiles}};
}

// The layers start as an empty array, which the caller fills or replaces.
json EmptyMap(int columns, int rows, std::vector<json> tilesets) {
  return {{"type", "map"},
          {"version", "1.10"},
          {"orientation", "orthogonal"},
          {"renderorder", "right-down"},
          {"infinite", false},
          {"width", columns},
          {"height", rows},
          {"tilewidth", kPx},
          {"tileheight", kPx},
          {"tilesets", tilesets},
          {"layers", json::array()}};
}

// sprites and mapFile are built from root, so root must stay declared before them in the class.
TestWorld::TestWorld(std::filesystem::path rootFolder)
    : root(std::move(rootFolder)),
      sprites(root / "sprites"),
      mapFile(root / "world" / "world.tmj"),
      map(StandardMap()) {
  // The folders come first because opening a file for writing does not create its parent folders.
  std::filesystem::create_directories(sprites);
  std::filesystem::create_directories(root / "world" / "gimmicks");
  WriteAtlas("tiles", {"grass", "roof", "water"});
  WriteAtlas("objects", {"rock", "sign", "lamp"});
  // Bugy's frame shares the player's atlas while rock and sign use 'objects', which gives tests a
  // second atlas to mix in.
  WriteAtlas("characters", {"pl_d0", "pl_d1", "pl_l0", "pl_l1", "pl_u0", "pl_u1", "pl_r0", "pl_r1", "bugy"});
  WriteText("world/animations.json", kAnimations);
  WriteText("world/gimmicks/rock.json", kRock);
  WriteText("world/gimmicks/sign.json", kSign);
  WriteText("world/gimmicks/bugy.json", kBugy);
  // The program does not start without the game's texts.
  std::filesystem::create_directories(root / "texts");
  // Overwriting lets a world be created again in a folder that already holds one.
  std::filesystem::copy_file(testing_support::SourceDir() / "content" / "texts" / "ja.txt", root / "texts" / "ja.txt",
                             std::filesystem::copy_options::overwrite_existing);
}

// Lays the frames side by side, so three frames sit at x 0, 16 and 32 in an image 48 pixels wide.
// Calling it again for the same name replaces the atlas.
void TestWorld::WriteAtlas(const std::string& name, std::initializer_list<std::string> frames) const {
  json description = {{"image", name + ".png"}, {"pixelsPerUnit", kPx}, {"frames", json::object()}};
  int x = 0;
  for (const std::string& frame : frames) {
    description["frames"][frame] = {{"x", x}, {"y", 0}, {"w", kPx}, {"h", kPx}, {"pivotX", 0.5}, {"pivotY", 0.5}};
    x += kPx;
  }
  WriteText(std::filesystem::path("sprites") / (name + ".json"), description.dump(1));
  // After the loop x is the total width. Nothing is drawn, so the image stays blank; it only has
  // to exist with the right size.
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, x, kPx, 32, SDL_PIXELFORMAT_RGBA32);
  const int saved = IMG_SavePNG(image, (sprites / (name + ".png")).string().c_str());
  SDL_FreeSurface(image);
  if (saved != 0) throw std::runtime_error("cannot write the test atlas " + name);
}

void TestWorld::WriteText(const std::filesystem::path& relative, const std::string& text) const {
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader opens it.
  std::ofstream(root / relative, std::ios::trunc) << text;
}

// Writes the map as it stands now; later edits need another call to reach the disk.
std::filesystem::path TestWorld::WriteMap() const {
  WriteText("world/world.tmj", map.dump(1));
  return mapFile;
}

// Returns a reference into `map`, so changes through it end up in the next WriteMap. An unknown
// name throws instead of adding a layer.
json& TestWorld::Layer(const std::string& name) {
  for (json& layer : map["layers"]) {
    if (layer["name"] == name) return layer;
  }
  throw std::out_of_range("the test map has no layer " + name);
}

}  // namespace scene_test
