/*
 * Reads the authored world from disk once per process and hands out shared constant data. Gimmicks
 * draws on the other two loaders: MapObjects names each state list, and Animations is passed to
 * the reader. A failed load is recorded as a test failure and replaced by an empty or smaller
 * result, so callers still get a valid reference. As each set is loaded on first use, the failure
 * shows up in the test that asks first.
 */
#include "WorldContent.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "game/world/Anim2DUserDataJson.h"
#include "game/world/GimmickUserDataJson.h"

namespace tinkerlight::world_content {

using App::scripts::Gimmick::GimmickUserData;
using App::scripts::Gimmick::GimmickUserDataRef;

std::filesystem::path WorldDir() { return testing_support::SourceDir() / "content" / "world"; }

// A missing file gives an empty object besides the failure, while malformed JSON makes parse
// throw.
nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path << " cannot be read";
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

const App::scripts::Anim2D::Anim2DUserDataSet& Animations() {
  static const auto animations = [] {
    std::string error;
    auto set = App::scripts::Anim2D::LoadAnim2DUserDataSet(WorldDir() / "animations.json", &error);
    EXPECT_TRUE(set.has_value()) << error;
    return set.value_or(App::scripts::Anim2D::Anim2DUserDataSet{});
  }();
  return animations;
}

namespace {

// A property that is absent or not a string gives an empty text.
std::string Property(const nlohmann::json& object, const std::string& name) {
  for (const auto& property : object.value("properties", nlohmann::json::array()))
    if (property.at("name") == name && property.at("value").is_string()) return property.at("value");
  return "";
}

}  // namespace

const std::map<std::string, MapObject>& MapObjects() {
  static const auto objects = [] {
    const nlohmann::json map = ReadJson(WorldDir() / "world.tmj");
    const double unit = map.value("tilewidth", 16.0);
    std::map<std::string, MapObject> found;
    for (const auto& layer : map.value("layers", nlohmann::json::array())) {
      if (layer.at("name") != "gimmicks") continue;
      for (const auto& object : layer.at("objects")) {
        const double x = object.at("x"), y = object.at("y"), w = object.at("width"), h = object.at("height");
        // Pixels become units and y is flipped, as the map counts downwards. With a unit of 16, a
        // rectangle at (32, 48) of size 16 by 32 gives x = 40 / 16 = 2.5 and y = -72 / 16 = -4.5.
        const engine::Vec2 position{static_cast<float>((x + w / 2) / unit),
                                    static_cast<float>(-(y + h - unit / 2) / unit)};
        // If two objects share a name, the later one replaces the earlier.
        found[object.at("name")] = {Property(object, "stateList"), Property(object, "look"), position};
      }
    }
    EXPECT_FALSE(found.empty()) << "the map has no world objects";
    return found;
  }();
  return objects;
}

const std::map<std::string, GimmickUserDataRef>& Gimmicks() {
  static const auto gimmicks = [] {
    std::map<std::string, GimmickUserDataRef> loaded;
    for (const auto& [name, object] : MapObjects()) {
      std::string error;
      auto data = App::scripts::Gimmick::LoadGimmickUserData(WorldDir() / object.stateList, Animations(), &error);
      EXPECT_NE(data, nullptr) << error;
      // A list that fails to load is left out, so this map can hold fewer names than MapObjects.
      if (data != nullptr) loaded[name] = std::move(data);
    }
    return loaded;
  }();
  return gimmicks;
}

const GimmickUserData& StatesOf(const std::string& name) {
  const auto it = Gimmicks().find(name);
  if (it != Gimmicks().end()) return *it->second;
  ADD_FAILURE() << "no state list for " << name;
  // Static, so that the returned reference outlives the call.
  static const GimmickUserData none;
  return none;
}

}  // namespace tinkerlight::world_content
