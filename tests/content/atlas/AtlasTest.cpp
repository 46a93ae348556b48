#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Atlas.h"
#include "SheetParser.h"
#include "TempDir.h"

namespace tinkerlight::atlas {
namespace {

// Only 'r' and 'b' have colours here, so a sheet using another letter fails the calling test
// through the diagnostics check. Frames are still returned in that case, since the check does not
// stop the test.
FrameSet Frames(const char* sheet) {
  Palette palette;
  palette.Set('r', {200, 10, 20, 255});
  palette.Set('b', {10, 20, 200, 255});
  FrameSet frames;
  Diagnostics diagnostics;
  ParseSheet(sheet, "s.txt", palette, frames, diagnostics);
  EXPECT_TRUE(diagnostics.empty());
  return frames;
}

// The last row of "tall" is its only blue one, so reading the pixel three rows below its top
// proves both the position and the row order. In "wide" the only red pixel is the third, two to
// the right of its left edge. The pivot given on that frame replaces the sheet's default of 0.5.
TEST(Atlas, JsonIndexesEveryFrameWhereItWasDrawn) {
  FrameSet frames = Frames("pivot 0.5 0.25\nframe tall\nr\nr\nr\nb\n\nframe wide pivot 0 1\nbbr\n");
  Diagnostics diagnostics;
  std::optional<Atlas> atlas = LayOut(frames, {"things", 1, 0}, diagnostics);
  ASSERT_TRUE(atlas);
  std::vector<Rgba> image = Compose(*atlas);
  nlohmann::ordered_json json = ToAtlasJson(*atlas);
  EXPECT_EQ(json["image"], "things.bmp") << "the game loads the picture that needs no decoding";
  EXPECT_EQ(json["pixelsPerUnit"], 16);
  const auto& tall = json["frames"]["tall"];
  EXPECT_EQ(tall["w"], 1);
  EXPECT_EQ(tall["h"], 4);
  EXPECT_EQ(tall["pivotY"], 0.25);
  const int x = tall["x"], y = tall["y"];
  EXPECT_EQ(image[static_cast<std::size_t>((y + 3) * atlas->width + x)], (Rgba{10, 20, 200, 255}));
  const auto& wide = json["frames"]["wide"];
  const int wx = wide["x"], wy = wide["y"];
  EXPECT_EQ(image[static_cast<std::size_t>(wy * atlas->width + wx + 2)], (Rgba{200, 10, 20, 255}));
  EXPECT_EQ(wide["pivotX"], 0.0);
}

TEST(Atlas, GridLayoutRefusesUnequalFramesAndNamesThem) {
  FrameSet frames = Frames("frame a\nrr\nrr\n\nframe b\nrrr\nrrr\n");
  Diagnostics diagnostics;
  EXPECT_FALSE(LayOut(frames, {"tiles", 1, 4}, diagnostics));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics.front().line, 5);
  EXPECT_NE(diagnostics.front().message.find("frame 'b' is 3x2"), std::string::npos);
}

TEST(Atlas, EmptyAtlasIsAnError) {
  Diagnostics diagnostics;
  EXPECT_FALSE(LayOut(FrameSet{}, {"none", 1, 0}, diagnostics));
  EXPECT_EQ(diagnostics.size(), 1u);
}

// Three 2x2 frames in two columns need two rows, so the image is 4 by 4 pixels with one cell left
// empty. The tile count stays 3, as the empty cell is not a tile.
TEST(Atlas, TilesetCarriesFrameNamesInTileOrder) {
  FrameSet frames = Frames("frame a\nrr\nrr\n\nframe b\nbb\nbb\n\nframe c\nrb\nbr\n");
  Diagnostics diagnostics;
  std::optional<Atlas> atlas = LayOut(frames, {"tiles", 1, 2}, diagnostics);
  ASSERT_TRUE(atlas);
  nlohmann::ordered_json tileset = ToTilesetJson(*atlas, 2);
  EXPECT_EQ(tileset["type"], "tileset");
  EXPECT_EQ(tileset["tilecount"], 3);
  EXPECT_EQ(tileset["imagewidth"], 4);
  EXPECT_EQ(tileset["imageheight"], 4);
  EXPECT_EQ(tileset["tiles"][2]["id"], 2);
  EXPECT_EQ(tileset["tiles"][2]["properties"][0]["value"], "c");
}

// The parameter is both the file extension and the test's name suffix, so it may hold only
// letters, digits and underscores.
class PictureRoundTrip : public ::testing::TestWithParam<std::string> {};

// The PNG is read back as people and the map editor read it, the BMP as the game does.
TEST_P(PictureRoundTrip, KeepsEveryPixelAndTransparency) {
  const std::filesystem::path file = "a." + GetParam();
  FrameSet frames = Frames("frame a\nr.\n.b\n");
  Diagnostics diagnostics;
  std::optional<Atlas> atlas = LayOut(frames, {"a", 1, 0}, diagnostics);
  ASSERT_TRUE(atlas);
  std::vector<Rgba> image = Compose(*atlas);
  testing_support::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteImage(dir.path() / file, atlas->width, atlas->height, image, error)) << error;

  const std::string path = (dir.path() / file).string();
  SDL_Surface* loaded = GetParam() == "bmp" ? SDL_LoadBMP(path.c_str()) : IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << SDL_GetError();
  // RGBA32 means the bytes lie in the order red, green, blue, alpha on every platform, which lets
  // the loop below compare them by index whatever format the loader chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, atlas->width);
  ASSERT_EQ(rgba->h, atlas->height);
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are stepped by the surface's pitch, which may be larger than four bytes times the
      // width; the composed image has no such padding.
      const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch +
                       static_cast<std::ptrdiff_t>(x) * 4;
      const Rgba& want =
          image[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas->width) + static_cast<std::size_t>(x)];
      EXPECT_EQ((Rgba{px[0], px[1], px[2], px[3]}), want) << x << "," << y;
    }
  }
  SDL_FreeSurface(rgba);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureRoundTrip, ::testing::Values("png", "bmp"),
                         [](const auto& format) { return format.param; });

TEST(Atlas, UnwritablePathReportsTheCause) {
  std::string error;
  EXPECT_FALSE(WriteImage("/nonexistent-folder/x/a.png", 1, 1, {Rgba{}}, error));
  EXPECT_FALSE(error.empty());
}

TEST(Atlas, LoadFramesReportsMissingFiles) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "palette.txt") << "r #ff0000\n";
  Diagnostics diagnostics;
  LoadFrames(dir.path() / "palette.txt", {dir.path() / "missing.txt"}, diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics.front().message.find("cannot read the sprite sheet"), std::string::npos);
  // Emptied so that the count below speaks for the second call alone.
  diagnostics.clear();
  LoadFrames(dir.path() / "nope.txt", {}, diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics.front().message.find("cannot read the palette"), std::string::npos);
}

// A source that is a device or a folder would be read for ever or not at all.
TEST(Atlas, LoadFramesRefusesWhatIsNoRegularFile) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "palette.txt") << "r #ff0000\n";
  Diagnostics diagnostics;
  LoadFrames(dir.path() / "palette.txt", {"/dev/zero", dir.path()}, diagnostics);
  ASSERT_EQ(diagnostics.size(), 2u);
  for (const auto& diagnostic : diagnostics) {
    EXPECT_EQ(diagnostic.message,
              "cannot read the sprite sheet: the file is not a regular file (a folder, device or pipe)");
  }
  EXPECT_EQ(diagnostics[0].file, "/dev/zero");
  diagnostics.clear();
  LoadFrames("/dev/zero", {}, diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics.front().message,
            "cannot read the palette: the file is not a regular file (a folder, device or pipe)");
}

}  // namespace
}  // namespace tinkerlight::atlas
