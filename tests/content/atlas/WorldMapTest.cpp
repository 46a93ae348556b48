// The authored map (content/world/world.tmj) against the atlases and the world design.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "AuthoredContent.h"

namespace tinkerlight::atlas {
namespace {

// Parsed once, on the first call, and shared by the tests. A missing file is reported there and
// leaves an empty object, on which a later at() throws. EXPECT is used because ASSERT returns
// without a value, which a lambda returning json cannot do.
const nlohmann::json& Map() {
  static const nlohmann::json map = [] {
    std::ifstream in(ContentDir() / "world" / "world.tmj");
    EXPECT_TRUE(in) << "content/world/world.tmj is missing";
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
  }();
  return map;
}

// A missing file gives an empty object without a failure of its own; it shows up when gimmick
// looks are not found in it.
const nlohmann::json& Animations() {
  static const nlohmann::json animations = [] {
    std::ifstream in(ContentDir() / "world" / "animations.json");
    return in ? nlohmann::json::parse(in)["animations"] : nlohmann::json::object();
  }();
  return animations;
}

// The result refers into the static map, so it stays valid after the call. The fallback is static
// for the same reason: a reference to a local would dangle. Reading "data" or "objects" from the
// fallback throws, which ends the calling test.
const nlohmann::json& Layer(const std::string& name) {
  for (const auto& layer : Map().at("layers"))
    if (layer.at("name") == name) return layer;
  static const nlohmann::json none = nlohmann::json::object();
  ADD_FAILURE() << "the map has no layer " << name;
  return none;
}

// A property that is missing and one that is not a string both come back as "", so a caller
// checking for empty text catches either.
std::string Property(const nlohmann::json& object, const std::string& name) {
  for (const auto& property : object.value("properties", nlohmann::json::array()))
    if (property.at("name") == name)
      return property.at("value").is_string() ? property.at("value").get<std::string>() : "";
  return "";
}

TEST(WorldMap, TileLayersCoverTheMapWithTilesOfTheTileset) {
  const int width = Map().at("width"), height = Map().at("height");
  EXPECT_EQ(Map().at("tilewidth"), kPixelsPerUnit);
  ASSERT_EQ(Map().at("tilesets").size(), 1u);
  EXPECT_EQ(Map()["tilesets"][0].at("source"), "../sprites/tiles.tsj");
  const std::size_t tileCount = PackedAtlases().at("tiles").frames.size();
  for (const char* name : {"ground", "decoration"}) {
    const auto& data = Layer(name).at("data");
    // One gid per cell, so 30 by 20 tiles would need 600 entries.
    ASSERT_EQ(data.size(), static_cast<std::size_t>(width * height)) << name;
    for (const auto& gid : data) {
      // Gids count from 1 with a first gid of 1, and 0 means no tile, so the last valid gid equals
      // the tile count. Tiled keeps flip flags in the highest bits, so a flipped tile also fails
      // here.
      EXPECT_LE(gid.get<std::size_t>(), tileCount) << name;
      // Only the ground must fill every cell; decoration may leave cells at 0.
      if (std::string(name) == "ground") {
        EXPECT_GE(gid.get<int>(), 1) << "the ground has a hole";
      }
    }
  }
}

TEST(WorldMap, EveryWorldObjectOfTheDesignIsPlacedWithItsStateList) {
  const std::set<std::string> designed = {"Rock00",  "Rock01", "Rock02", "Npc00",    "Npc01",  "Npc02",  "Npc03",
                                          "Npc04",   "Npc05",  "Npc06",  "Npc07",    "Npc08",  "Npc09",  "Chair00",
                                          "Chair01", "Sign00", "Door00", "Door01",   "Door02", "Door03", "Door04",
                                          "Door05",  "Wall00", "Road00", "Road01",   "Road02", "Road03", "Step00",
                                          "Tree00",  "Tree01", "Tree02", "Mirror00", "Book00", "Book01"};
  std::set<std::string> placed;
  // Tiled gives the map size in tiles but object positions in pixels, hence the conversion.
  const double mapWidth = Map().at("width").get<double>() * kPixelsPerUnit;
  const double mapHeight = Map().at("height").get<double>() * kPixelsPerUnit;
  for (const auto& object : Layer("gimmicks").at("objects")) {
    const std::string name = object.at("name");
    // The set would swallow a repeated name, so the result of insert is checked to catch it.
    EXPECT_TRUE(placed.insert(name).second) << name << " is placed twice";
    // Each object's state list is tied to its name: Rock00 must have "gimmicks/Rock00.json".
    EXPECT_EQ(Property(object, "stateList"), "gimmicks/" + name + ".json");
    const std::string look = Property(object, "look");
    // A lone dash is accepted in place of an animation name.
    EXPECT_TRUE(look == "—" || Animations().contains(look)) << name << " looks like unknown " << look;
    EXPECT_GE(object.at("x").get<double>(), 0.0);
    EXPECT_LE(object.at("x").get<double>(), mapWidth);
    EXPECT_GE(object.at("y").get<double>(), 0.0);
    EXPECT_LE(object.at("y").get<double>(), mapHeight);
  }
  // Comparing whole sets catches both a designed object that is absent and a placed one that is
  // not in the design, so a new object must be added to both.
  EXPECT_EQ(placed, designed);
}

TEST(WorldMap, DecorationsShowExistingFrames) {
  for (const auto& object : Layer("decorations").at("objects"))
    EXPECT_TRUE(HasFrame("objects", Property(object, "frame"))) << Property(object, "frame");
}

TEST(WorldMap, EventZonesCarryTheirTriggerFields) {
  std::set<std::string> events;
  for (const auto& zone : Layer("events").at("objects")) {
    EXPECT_EQ(zone.at("type"), "EventTrigger");
    EXPECT_GT(zone.at("width").get<double>(), 0.0);
    // The fields must be strings: a flag stored as a boolean would be read as "" and fail.
    for (const char* field : {"EventType", "EventFlag", "IgnoreFlag", "TriggerFlag"})
      EXPECT_FALSE(Property(zone, field).empty()) << zone.at("name") << " lacks " << field;
    events.insert(Property(zone, "EventType"));
  }
  // Several zones may share an event type, but the types found must be exactly these four.
  EXPECT_EQ(events, (std::set<std::string>{"Event00", "Event01", "Event02", "Event03"}));
}

TEST(WorldMap, NamedPointsOfEventsAndEndingsExist) {
  std::set<std::string> points;
  for (const auto& point : Layer("points").at("objects")) points.insert(point.at("name"));
  // The names with a slash are plain point names, compared as whole strings. The check goes one
  // way: further points in the layer are allowed, unlike extra gimmicks.
  for (const char* name :
       {"PlayerStart", "EventController00/_CameraTarget", "EventController00/_BugyTargetPos00",
        "EventController00/_BugyTargetPos01", "EventController01/_CameraTarget", "EventController01/_BugyTargetPos00",
        "EventController01/_BugyTargetPos01", "EventController02/_PlayerPos", "EventController02/_CameraPos",
        "EventController02/_MoveGirlPos00", "EventController02/_MoveGirlPos01", "EventController02/_MoveGirlPos02",
        "EndingWaterPool/_CameraPos", "EndingController01/_CameraPos", "EndingController02/_OttoPos00",
        "EndingController03/_GardPos00", "EndingController04/_QueenPos00", "EndingController05/_GirlaPos",
        "EndingController06/_PlayerPos"})
    EXPECT_TRUE(points.contains(name)) << name;
}

TEST(WorldMap, WallsAndRayWallsAreRectanglesInsideTheMap) {
  const double mapWidth = Map().at("width").get<double>() * kPixelsPerUnit;
  const double mapHeight = Map().at("height").get<double>() * kPixelsPerUnit;
  for (const char* name : {"walls", "raywalls"}) {
    // Without this, an empty layer would pass, as the loop would have nothing to check.
    ASSERT_FALSE(Layer(name).at("objects").empty()) << name;
    for (const auto& wall : Layer(name).at("objects")) {
      EXPECT_GT(wall.at("width").get<double>(), 0.0);
      EXPECT_GT(wall.at("height").get<double>(), 0.0);
      // Compares the far edge, not the corner, so a wall may end flush with the map's border but
      // not beyond it.
      EXPECT_LE(wall.at("x").get<double>() + wall.at("width").get<double>(), mapWidth);
      EXPECT_LE(wall.at("y").get<double>() + wall.at("height").get<double>(), mapHeight);
    }
  }
}

}  // namespace
}  // namespace tinkerlight::atlas
