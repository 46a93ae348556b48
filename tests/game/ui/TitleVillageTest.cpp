/*
 * Checks how the title's village is read from JSON. Small texts put together by Village go through
 * ParseTitleVillage, which yields either a village or an error text that starts with the file's
 * name and leads to the faulty place. ReadTitleVillage is tried on a device and on the shipped
 * file. That last test also looks up the shipped tiles, props and villagers in the packed atlases,
 * so a frame renamed on one side fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Atlas.h"
#include "game/ui/title/TitleVillage.h"

namespace {

using App::scripts::UI::ParseTitleVillage;
using App::scripts::UI::ReadTitleVillage;
using App::scripts::UI::TitleVillage;

const std::filesystem::path kAssets(TINKERLIGHT_BUILD_ASSETS_DIR);

// A two-by-two village: grass with a pond corner, one prop, one villager.
std::string Village(const std::string& plain = R"(["..", ".~"])", const std::string& mended = R"(["*.", ".~"])",
                    const std::string& props = R"([{"atlas": "objects", "frame": "tree", "x": 1.5, "y": 0.5}])") {
  // The arguments are pasted in as raw JSON, so a case can hand over a piece that breaks a rule.
  // The tile codes and the villager stay fixed, which is what makes a code such as 'x' unknown.
  return R"({"tiles": {".": "tile_grass_0", "*": "tile_flowers_0", "~": "tile_water_0"}, "plain": )" + plain +
         R"(, "mended": )" + mended + R"(, "props": )" + props +
         R"(, "villagers": [{"atlas": "characters", "frame": "lily_down_0", "x": 0.5, "y": 1.5}]})";
}

TEST(TitleVillageTest, RowsAreReadTopFirstIntoTilesFromTheBottomRowUp) {
  std::string error;
  const auto village = ParseTitleVillage(Village(), "title.json", &error);
  ASSERT_TRUE(village) << error;
  EXPECT_EQ(village->columns, 2);
  EXPECT_EQ(village->rows, 2);
  // Tile takes mended, column and row. The plain rows are written "..", ".~", so the pond at the
  // end of the second text is column 1 of row 0.
  EXPECT_EQ(village->Tile(false, 1, 0), "tile_water_0") << "the last row written is row 0";
  EXPECT_EQ(village->Tile(false, 0, 1), "tile_grass_0");
  EXPECT_EQ(village->Tile(true, 0, 1), "tile_flowers_0") << "the mended village has its own tiles";
  ASSERT_EQ(village->props.size(), 1u);
  EXPECT_EQ(village->props[0].frame, "tree");
  EXPECT_EQ(village->props[0].position, (engine::Vec2{1.5f, 0.5f}));
  ASSERT_EQ(village->villagers.size(), 1u);
  EXPECT_EQ(village->villagers[0].atlas, "characters");
}

// The label becomes the end of the test's name; message needs to be just a part of the error.
struct BadVillage {
  const char* label;
  std::string text;
  const char* message;
};

class TitleVillageErrors : public testing::TestWithParam<BadVillage> {};

TEST_P(TitleVillageErrors, NameTheFileAndWhatIsWrong) {
  std::string error;
  EXPECT_FALSE(ParseTitleVillage(GetParam().text, "title.json", &error));
  // Searching backwards from position 0 can match at the very start and nowhere else, so this is a
  // test for the prefix; the message below may stand anywhere.
  EXPECT_EQ(error.rfind("title.json: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Rows and columns in the messages count from 1 in the order written, unlike Tile's rows: in "..",
// ".x" the bad code is row 2, column 2. List entries such as props[0] count from 0. The LongCode
// text has no rows at all, so its error about the code has to be reported in spite of that.
// PropOffTheVillage has x = 3 where two columns allow 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleVillageErrors,
    testing::Values(
        BadVillage{"NotJson", "{", "is not valid JSON"},
        BadVillage{"NoTiles", R"({"plain": []})", "has no field 'tiles'"},
        BadVillage{"LongCode", R"({"tiles": {"..": "tile_grass_0"}})", "must be one character"},
        BadVillage{"RaggedRow", Village(R"(["..", "."])"), "plain: row 2: must be a text of 2 tiles"},
        BadVillage{"UnknownCode", Village(R"(["..", ".x"])"), "plain: row 2: column 2: 'x' is not in 'tiles'"},
        BadVillage{"NoRows", Village("[]"), "field 'plain' must be a list of rows"},
        BadVillage{"MendedOtherSize", Village(R"(["..", ".."])", R"(["...", "..."])"),
                   "mended: is 3 by 2 tiles, but the plain village is 2 by 2"},
        BadVillage{"PropWithoutFrame", Village(R"(["..", ".."])", R"(["..", ".."])", R"([{"atlas": "objects"}])"),
                   "props[0]: has no field 'frame'"},
        BadVillage{"PropPlacedByText",
                   Village(R"(["..", ".."])", R"(["..", ".."])",
                           R"([{"atlas": "objects", "frame": "tree", "x": "1", "y": 0}])"),
                   "props[0]: field 'x' must be a finite number"},
        BadVillage{
            "PropOffTheVillage",
            Village(R"(["..", ".."])", R"(["..", ".."])", R"([{"atlas": "objects", "frame": "tree", "x": 3, "y": 0}])"),
            "props[0]: (3, 0) lies outside the village (x 0 to 2, y 0 to 2)"}),
    [](const testing::TestParamInfo<BadVillage>& param) { return std::string(param.param.label); });

TEST(TitleVillageTest, AFileThatCannotBeReadIsNamed) {
  std::string error;
  // /dev/zero yields bytes without end, so a reader that did not look at the kind of file first
  // would hang here.
  EXPECT_FALSE(ReadTitleVillage("/dev/zero", &error));
  EXPECT_NE(error.find("/dev/zero: is not a regular file"), std::string::npos) << error;
}

// The village the build ships, against the atlases the build packs.
TEST(TitleVillageTest, TheShippedVillageFillsTheViewWithFramesTheAtlasesHave) {
  std::string error;
  const auto village = ReadTitleVillage(kAssets / "world" / "title.json", &error);
  ASSERT_TRUE(village) << error;
  EXPECT_EQ(village->columns, 20) << "as wide as the view";
  // Tiles are 16 pixels high and the view 180, which is 11.25 tiles: 11 rows (176) are too few, 12
  // (192) are enough.
  EXPECT_GE(village->rows * 16, 180) << "as tall as the view";
  const auto atlas = [](const std::string& name) {
    return engine::Atlas::Load({}, (kAssets / "sprites" / (name + ".json")).string(), nullptr);
  };
  const auto tiles = atlas("tiles");
  for (const bool mended : {false, true}) {
    for (int row = 0; row < village->rows; ++row) {
      for (int column = 0; column < village->columns; ++column) {
        const std::string& tile = village->Tile(mended, column, row);
        // An expectation and not an assertion, so that one run lists all missing frames of both
        // villages with their places.
        EXPECT_NE(tiles->FindFrame(tile), engine::kNoFrame) << tile << " at " << column << ", " << row;
      }
    }
  }
  // Props and villagers share one type, so both lists go through the same check, each entry
  // against the atlas it names.
  for (const auto* list : {&village->props, &village->villagers}) {
    for (const TitleVillage::Prop& prop : *list) {
      EXPECT_NE(atlas(prop.atlas)->FindFrame(prop.frame), engine::kNoFrame) << prop.atlas << " " << prop.frame;
    }
  }
}

}  // namespace
