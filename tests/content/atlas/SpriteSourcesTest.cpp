// The authored sprite sheets and the animation list that names their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "AuthoredContent.h"

namespace tinkerlight::atlas {
namespace {

TEST(SpriteSources, EverySheetParsesAndPacksWithoutOverlap) {
  // A fixed count, because the loops below would pass without checking anything if no atlas were
  // packed. Adding or removing an atlas means changing it.
  ASSERT_EQ(PackedAtlases().size(), 5u);
  for (const auto& [name, atlas] : PackedAtlases()) {
    for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
      // placements and frames run in parallel: entry i of one belongs to entry i of the other.
      const Placement& a = atlas.placements[i];
      const Frame& fa = atlas.frames[i];
      EXPECT_LE(a.x + fa.width, atlas.width) << fa.name;
      EXPECT_LE(a.y + fa.height, atlas.height) << fa.name;
      // Starting at i + 1 tests each pair once and keeps a frame from being compared with itself.
      for (std::size_t j = i + 1; j < atlas.frames.size(); ++j) {
        const Placement& b = atlas.placements[j];
        const Frame& fb = atlas.frames[j];
        // Two rectangles are apart if one ends at or before the start of the other on either axis.
        // Touching edges are fine: a frame at x 0 with width 16 and one at x 16 give 16 <= 16.
        const bool apart =
            a.x + fa.width <= b.x || b.x + fb.width <= a.x || a.y + fa.height <= b.y || b.y + fb.height <= a.y;
        EXPECT_TRUE(apart) << name << ": " << fa.name << " overlaps " << fb.name;
      }
    }
  }
}

// A frame with no pixels at all fails as well, since any_of is false for an empty range.
TEST(SpriteSources, EveryFrameHasVisiblePixels) {
  for (const auto& [name, atlas] : PackedAtlases())
    for (const Frame& frame : atlas.frames)
      EXPECT_TRUE(std::any_of(frame.pixels.begin(), frame.pixels.end(), [](const Rgba& p) { return p.a > 0; }))
          << name << ": " << frame.name << " is empty";
}

// Eleven characters, four directions and three steps make 132 frames, named like "player_down_0".
TEST(SpriteSources, EveryCharacterWalksInFourDirections) {
  const char* cast[] = {"player", "vuva", "bugy", "aria", "cain", "jade", "noah", "zect", "navy", "glen", "lily"};
  for (const char* who : cast)
    for (const char* direction : {"down", "left", "up", "right"})
      for (int step = 0; step < 3; ++step) {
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
  // Fatal, because parsing from a stream that did not open would throw and hide the reason.
  ASSERT_TRUE(in) << "content/world/animations.json is missing";
  const nlohmann::json animations = nlohmann::json::parse(in);
  ASSERT_TRUE(animations.contains("animations"));
  ASSERT_FALSE(animations["animations"].empty());
  for (const auto& [name, animation] : animations["animations"].items()) {
    // at() throws when a key is missing, which gtest reports as a failure of this test.
    const std::string atlas = animation.at("atlas");
    ASSERT_FALSE(animation.at("frames").empty()) << name;
    EXPECT_GT(animation.at("interval").get<double>(), 0.0) << name;
    for (const auto& frame : animation.at("frames"))
      EXPECT_TRUE(HasFrame(atlas, frame.get<std::string>())) << name << " names " << atlas << ":" << frame;
  }
}

// The holes in the roads look like the path torn open, not like a blob: every frame fills its tile, its
// rim is the path's sand, its middle is the dark pit, and no purple is left in it.
TEST(SpriteSources, TheRoadHoleIsAPitInThePath) {
  constexpr Rgba kSand{0xd9, 0xb2, 0x7c, 0xff};
  const Rgba dark[] = {{0x1b, 0x1a, 0x26, 0xff}, {0x3b, 0x33, 0x47, 0xff}};
  const Rgba purple[] = {{0xb0, 0x5c, 0xc8, 0xff}, {0x5a, 0x2d, 0x7a, 0xff}};
  for (const char* name : {"road_bug_0", "road_bug_1"}) {
    const auto& frames = PackedAtlases().at("objects").frames;
    const auto frame = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.name == name; });
    ASSERT_NE(frame, frames.end()) << name;
    // Fatal, because the loops below use fixed pixel positions and the lookup has no bounds check.
    ASSERT_EQ(frame->width, kPixelsPerUnit);
    ASSERT_EQ(frame->height, kPixelsPerUnit);
    // Pixels are stored row by row, so (6, 7) is at index 7 * width + 6.
    const auto at = [&](int x, int y) { return frame->pixels[static_cast<std::size_t>(y * frame->width + x)]; };
    int rim = 0;
    int sand = 0;
    for (int y = 0; y < frame->height; ++y) {
      for (int x = 0; x < frame->width; ++x) {
        const Rgba pixel = at(x, y);
        EXPECT_EQ(pixel.a, 0xff) << name << " has a see-through pixel at " << x << ", " << y;
        EXPECT_EQ(std::count(std::begin(purple), std::end(purple), pixel), 0)
            << name << " is purple at " << x << ", " << y;
        // One condition for all four sides, so a corner pixel counts once and not twice.
        if (x == 0 || y == 0 || x == frame->width - 1 || y == frame->height - 1) {
          ++rim;
          sand += pixel == kSand ? 1 : 0;
        }
      }
    }
    // At least three quarters of the rim must be sand, kept in integers: a rim of 60 pixels needs
    // 45, as 45 * 4 = 60 * 3.
    EXPECT_GE(sand * 4, rim * 3) << name << ": the rim is not the path";
    // Looks at the 4 by 4 block with x 6 to 9 and y 7 to 10. The two dark colours differ, so a
    // pixel that is one of them gives a count of exactly 1.
    for (int y = 7; y < 11; ++y)
      for (int x = 6; x < 10; ++x)
        EXPECT_EQ(std::count(std::begin(dark), std::end(dark), at(x, y)), 1)
            << name << " is not dark at " << x << ", " << y;
  }
}

}  // namespace
}  // namespace tinkerlight::atlas
