// The authored sprite sheets and the animation list that names their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "AuthoredContent.h"

namespace tinkerlight::atlas {
namespace {

// Checks that the packed sprite sheets fit together and that the frames other content relies on
// exist. PackedAtlases() supplies the sheets by name, and within an atlas the frames and
// placements run in parallel, so index i describes the same sprite in both. The geometry test
// compares the frames of one atlas pairwise; the next ones look at pixels, names and sizes. The
// last test starts from animations.json instead and follows its frame names back into the atlases
// through HasFrame.
TEST(SpriteSources, EverySheetParsesAndPacksWithoutOverlap) {
  ASSERT_EQ(PackedAtlases().size(), 4u);
  for (const auto& [name, atlas] : PackedAtlases()) {
    for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
      const Placement& a = atlas.placements[i];
      const Frame& fa = atlas.frames[i];
      EXPECT_LE(a.x + fa.width, atlas.width) << fa.name;
      EXPECT_LE(a.y + fa.height, atlas.height) << fa.name;
      for (std::size_t j = i + 1; j < atlas.frames.size(); ++j) {
        const Placement& b = atlas.placements[j];
        const Frame& fb = atlas.frames[j];
        // Frames that only touch count as apart: with a.x = 0 and a width of 16, a neighbour at x
        // = 16 passes and one at x = 15 must be clear vertically.
        const bool apart =
            a.x + fa.width <= b.x || b.x + fb.width <= a.x || a.y + fa.height <= b.y || b.y + fb.height <= a.y;
        EXPECT_TRUE(apart) << name << ": " << fa.name << " overlaps " << fb.name;
      }
    }
  }
}

TEST(SpriteSources, EveryFrameHasVisiblePixels) {
  for (const auto& [name, atlas] : PackedAtlases())
    for (const Frame& frame : atlas.frames)
      EXPECT_TRUE(std::any_of(frame.pixels.begin(), frame.pixels.end(), [](const Rgba& p) { return p.a > 0; }))
          << name << ": " << frame.name << " is empty";
}

TEST(SpriteSources, EveryCharacterWalksInFourDirections) {
  const char* cast[] = {"player", "vuva", "bugy", "aria", "cain", "jade", "noah", "zect", "navy", "glen", "lily"};
  for (const char* who : cast)
    for (const char* direction : {"down", "left", "up", "right"})
      for (int step = 0; step < 3; ++step) {
        // Builds names such as player_down_0, so a character needs twelve frames: four directions
        // with steps 0 to 2.
        const std::string frame = std::string(who) + "_" + direction + "_" + std::to_string(step);
        EXPECT_TRUE(HasFrame("characters", frame)) << frame;
      }
}

TEST(SpriteSources, TilesAreOneWorldUnit) {
  for (const Frame& frame : PackedAtlases().at("tiles").frames) {
    EXPECT_EQ(frame.width, kPixelsPerUnit) << frame.name;
    EXPECT_EQ(frame.height, kPixelsPerUnit) << frame.name;
  }
}

TEST(SpriteSources, EveryAnimationFrameExists) {
  std::ifstream in(ContentDir() / "world" / "animations.json");
  ASSERT_TRUE(in) << "content/world/animations.json is missing";
  const nlohmann::json animations = nlohmann::json::parse(in);
  ASSERT_TRUE(animations.contains("animations"));
  ASSERT_FALSE(animations["animations"].empty());
  for (const auto& [name, animation] : animations["animations"].items()) {
    const std::string atlas = animation.at("atlas");
    // An empty list would pass the frame loop below without checking anything.
    ASSERT_FALSE(animation.at("frames").empty()) << name;
    EXPECT_GT(animation.at("interval").get<double>(), 0.0) << name;
    for (const auto& frame : animation.at("frames"))
      EXPECT_TRUE(HasFrame(atlas, frame.get<std::string>())) << name << " names " << atlas << ":" << frame;
  }
}

}  // namespace
}  // namespace tinkerlight::atlas
