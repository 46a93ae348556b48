// The state-list files of content/world/gimmicks/ against the map that names them and the animation list.
#include <gtest/gtest.h>

#include <set>

#include "WorldContent.h"
#include "game/world/GimmickUserDataJson.h"

namespace tinkerlight::world_content {
namespace {

TEST(GimmickFiles, EveryStateListTheMapNamesLoadsWithTheGamesLoader) {
  ASSERT_EQ(MapObjects().size(), 34u);
  for (const auto& [name, object] : MapObjects()) {
    EXPECT_EQ(object.stateList, "gimmicks/" + name + ".json");
    std::string error;
    const auto data = App::scripts::Gimmick::LoadGimmickUserData(WorldDir() / object.stateList, Animations(), &error);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_FALSE(data->StateList.empty()) << name;
  }
}

TEST(GimmickFiles, EveryFileOfTheFolderIsNamedByTheMap) {
  std::set<std::string> named;
  for (const auto& [name, object] : MapObjects()) named.insert(object.stateList);
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(WorldDir() / "gimmicks")) {
    files.insert("gimmicks/" + entry.path().filename().string());
  }
  EXPECT_EQ(files, named);
}

// The loader already rejects unknown names; this reads the files as written, so a look that the
// loader would take for "none" (null, absent) is told apart from a misspelt one.
TEST(GimmickFiles, EveryViewNamesAnAnimationAndTheMapShowsStateZero) {
  const nlohmann::json animations = ReadJson(WorldDir() / "animations.json").at("animations");
  for (const auto& [name, object] : MapObjects()) {
    const nlohmann::json states = ReadJson(WorldDir() / object.stateList).at("StateList");
    ASSERT_FALSE(states.empty()) << name;
    for (std::size_t i = 0; i < states.size(); ++i) {
      const nlohmann::json view = states[i].value("View", nlohmann::json());
      if (view.is_null()) continue;
      ASSERT_TRUE(view.is_string()) << name << " state " << i;
      EXPECT_TRUE(animations.contains(view.get<std::string>())) << name << " state " << i << ": " << view;
    }
    const nlohmann::json first = states[0].value("View", nlohmann::json());
    EXPECT_EQ(object.look, first.is_string() ? first.get<std::string>() : "—") << name;
  }
}

}  // namespace
}  // namespace tinkerlight::world_content
