/*
 * Checks atlas descriptions at two levels. The parsing tests pass JSON text straight to
 * ParseAtlasJson and look at the frames or the error string it gives back, with no image file
 * involved. The loading tests write real PNG and JSON files into a temporary folder and go through
 * the renderer's LoadAtlas, which returns an atlas object even when loading fails. Failures are
 * therefore read from ok(), error() and the log, while sprite() still hands out something
 * drawable.
 */
#include <gtest/gtest.h>

#include <array>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasFile.h"

namespace {

using engine::ParseAtlasJson;

// The JSON lists hero before door, so the indexes below also check the sorting by name. Only door
// gives a pivot; hero has to come out at 0.5, 0.5.
TEST(AtlasFileTest, ReadsFramesWithDefaultPivot) {
  std::string error;
  const auto atlas = ParseAtlasJson(
      R"({"image":"a.png","pixelsPerUnit":16,"frames":{"hero":{"x":1,"y":2,"w":3,"h":4},
          "door":{"x":0,"y":0,"w":16,"h":32,"pivotX":0.25,"pivotY":0}}})",
      "a.json", &error);
  ASSERT_TRUE(atlas.has_value()) << error;
  EXPECT_EQ(atlas->image, "a.png");
  ASSERT_EQ(atlas->frames.size(), 2u);
  const auto& door = atlas->frames[0];  // frames come in name order
  EXPECT_EQ(door.name, "door");
  EXPECT_FLOAT_EQ(door.pivotX, 0.25f);
  // Zero is a legal pivot and must not be taken for an absent one, which would give 0.5.
  EXPECT_FLOAT_EQ(door.pivotY, 0.0f);
  const auto& hero = atlas->frames[1];
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::array{hero.x, hero.y, hero.w, hero.h}), (std::array{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(hero.pivotX, 0.5f);
  EXPECT_FLOAT_EQ(hero.pivotY, 0.5f);
}

// One malformed description and the field its error must name. Nested fields are written as a
// dotted path, such as frames.a.h, and "(root)" stands for the document as a whole.
struct BadAtlasCase {
  const char* json;
  const char* field;
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as
// BadAtlasCase. Failed cases are then listed by field.
void PrintTo(const BadAtlasCase& c, std::ostream* os) { *os << c.field; }

class AtlasFileErrorTest : public ::testing::TestWithParam<BadAtlasCase> {};

TEST_P(AtlasFileErrorTest, NamesTheFileAndTheField) {
  std::string error;
  EXPECT_FALSE(ParseAtlasJson(GetParam().json, "content/world.json", &error).has_value());
  EXPECT_NE(error.find("content/world.json"), std::string::npos) << error;
  // The quotes are part of the search, so an error about 'frames.a.x' does not pass for a case
  // that expects 'frames'.
  EXPECT_NE(error.find(std::string("'") + GetParam().field + "'"), std::string::npos) << error;
}

// Cut-off JSON and a non-object root both count as root errors. The rest cover required fields
// that are absent, wrong types and numbers out of range: pixelsPerUnit 0, x of -1, x of 0.5 and w
// of 0 are refused, while x and y of 0 are fine.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasFileErrorTest,
    ::testing::Values(
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16,"frames":{)", "(root)"}, BadAtlasCase{R"([1,2])", "(root)"},
        BadAtlasCase{R"({"pixelsPerUnit":16,"frames":{}})", "image"},
        BadAtlasCase{R"({"image":7,"pixelsPerUnit":16,"frames":{}})", "image"},
        BadAtlasCase{R"({"image":"a.png","frames":{}})", "pixelsPerUnit"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":0,"frames":{}})", "pixelsPerUnit"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16})", "frames"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16,"frames":[]})", "frames"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16,"frames":{"a":{"x":0,"y":0,"w":16}}})", "frames.a.h"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16,"frames":{"a":{"x":-1,"y":0,"w":1,"h":1}}})", "frames.a.x"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16,"frames":{"a":{"x":0,"y":0,"w":0,"h":1}}})", "frames.a.w"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16,"frames":{"a":{"x":0.5,"y":0,"w":1,"h":1}}})",
                     "frames.a.x"},
        BadAtlasCase{R"({"image":"a.png","pixelsPerUnit":16,"frames":{"a":{"x":0,"y":0,"w":1,"h":1,"pivotX":"left"}}})",
                     "frames.a.pivotX"}));

class AtlasLoadTest : public ::testing::Test {
 protected:
  render_test::RenderWorld world_;
  testing_support::TempDir dir_;

  std::shared_ptr<const engine::Atlas> Load(const std::string& path) { return world_.renderer().LoadAtlas(path); }
};

TEST_F(AtlasLoadTest, LoadsFramesFromPngAndJson) {
  const auto atlas = Load(render_test::WriteTestAtlas(dir_.str()));
  ASSERT_TRUE(atlas->ok()) << atlas->error();
  EXPECT_EQ(atlas->frameCount(), 5u);
  const engine::Sprite tall = atlas->sprite("tall");
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall.atlas, atlas);
  EXPECT_EQ(tall.info()->rect, (engine::IntRect{48, 0, 16, 32}));
  EXPECT_FLOAT_EQ(tall.info()->pivot.y, 0.0f);
  EXPECT_NE(atlas->texture(), nullptr);
  // A horizontal flip mirrors the rectangle within the 64 pixel wide image: 64 - 48 - 16 = 0. The
  // y stays 0 because the vertical flip is off.
  EXPECT_EQ(atlas->SourceRect(tall.frame, true, false), (engine::IntRect{0, 0, 16, 32}));
  EXPECT_EQ(Load(dir_.str() + "/test.json"), atlas) << "loaded once, shared";
}

TEST_F(AtlasLoadTest, BrokenFilesGiveAVisiblePlaceholderAndAClearMessage) {
  // Only test.png is needed from this call: outside.json refers to it, so that case gets past the
  // image and fails on its frame, where 60 + 16 = 76 exceeds the width of 64.
  render_test::WriteTestAtlas(dir_.str());
  render_test::WriteFile(dir_.str() + "/noimage.json", R"({"image":"gone.png","pixelsPerUnit":16,"frames":{}})");
  render_test::WriteFile(dir_.str() + "/outside.json",
                         R"({"image":"test.png","pixelsPerUnit":16,"frames":{"big":{"x":60,"y":0,"w":16,"h":16}}})");
  const struct {
    std::string file;
    std::string expected;
  } cases[] = {
      {"missing.json", "cannot be read"},
      {"noimage.json", "field 'image'"},
      {"outside.json", "field 'frames.big'"},
  };
  for (const auto& c : cases) {
    // Created anew for each case and before Load, so a message logged for an earlier file cannot
    // satisfy this one.
    engine::LogCapture log;
    const std::string path = dir_.str() + "/" + c.file;
    const auto atlas = Load(path);
    EXPECT_FALSE(atlas->ok()) << c.file;
    EXPECT_NE(atlas->error().find(path), std::string::npos) << atlas->error();
    EXPECT_NE(atlas->error().find(c.expected), std::string::npos) << atlas->error();
    EXPECT_TRUE(log.Contains(c.expected)) << c.file;
    const engine::Sprite anything = atlas->sprite("hero");
    ASSERT_TRUE(anything) << "a placeholder frame is drawn instead";
    EXPECT_NE(anything.atlas->texture(), nullptr);
  }
}

TEST_F(AtlasLoadTest, UnknownFrameShowsThePlaceholderAndIsReportedOnce) {
  const auto atlas = Load(render_test::WriteTestAtlas(dir_.str()));
  engine::LogCapture log;
  const engine::Sprite first = atlas->sprite("herp");
  const engine::Sprite second = atlas->sprite("herp");
  ASSERT_TRUE(first);
  // The sprite belongs to the renderer's shared placeholder atlas, not to the atlas that was
  // asked.
  EXPECT_EQ(first.atlas, world_.renderer().atlases().placeholder());
  EXPECT_EQ(second, first);
  EXPECT_EQ(log.Count("has no frame 'herp'"), 1u);
  // FindFrame is the plain lookup: it reports a missing name as kNoFrame, where sprite()
  // substitutes the placeholder.
  EXPECT_EQ(atlas->FindFrame("herp"), engine::kNoFrame);
}

}  // namespace
