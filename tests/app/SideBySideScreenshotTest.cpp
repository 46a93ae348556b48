// A picture of the player walked up beside a villager: the two stand side by side, their outlines
// meeting, neither drawn into the other.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>

#include "ProgramRun.h"
#include "TempDir.h"

using testing_support::RunTinkerlight;
using testing_support::TempDir;

namespace {

constexpr int kViewWidth = 320;

bool IsBlue(std::uint32_t rgb) { return rgb == 0x4f8fd6u || rgb == 0x2d4f9au; }  // the player's shirt and trousers
bool IsRed(std::uint32_t rgb) { return rgb == 0xc8384au || rgb == 0x7e2240u; }   // VUVA's dress

// The narrowest stretch, in view pixels, from the player's blue to VUVA's red on their right, over the rows
// around the middle of the picture where both show; INT_MAX when no row shows both.
int NarrowestGap(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (loaded == nullptr) return INT_MAX;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (image == nullptr) return INT_MAX;
  const int scale = image->w / kViewWidth;
  const auto at = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
    return *reinterpret_cast<const std::uint32_t*>(row + std::ptrdiff_t{4} * x) & 0xFFFFFFu;
  };
  // The camera keeps the player in the middle; VUVA stands within a tile and a half to the right.
  const int left = image->w / 2 - 12 * scale;
  const int right = image->w / 2 + 30 * scale;
  int narrowest = INT_MAX;
  for (int y = image->h / 2 - 24 * scale; y < image->h / 2 + 12 * scale; ++y) {
    int blue = -1;
    int red = -1;
    for (int x = left; x < right; ++x) {
      if (IsBlue(at(x, y))) blue = x;
      if (IsRed(at(x, y)) && red < 0 && blue >= 0) red = x;
    }
    if (blue >= 0 && red > blue) narrowest = std::min(narrowest, (red - blue) / scale);
  }
  SDL_FreeSurface(image);
  return narrowest;
}

}  // namespace

TEST(SideBySideScreenshotTest, ThePlayerWalkedUpBesideAVillagerStandsWithTheirOutlinesMeeting) {
  TempDir dir;
  const std::filesystem::path script = dir.path() / "beside.script";
  const std::filesystem::path shot = dir.path() / "beside.png";
  // Past the walking tutorial; from below VUVA, around to her left and into her.
  std::ofstream(script) << "wait 40\ntap Return\nwait 5\ntap Return\nwait 5\ntap Return\nwait 5\ntap Return\nwait 20\n"
                           "expect-mode Walk\nwarp Npc00\nhold Left 10\nhold Up 12\nhold Right 20\nwait 3\n"
                           "screenshot "
                        << shot.string() << "\nwait 2\n";
  const auto run = RunTinkerlight({"--headless", "--data-dir", (dir.path() / "data").string(), "--log-level", "warn",
                                   "--scene", "Game", "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const int gap = NarrowestGap(shot);
  ASSERT_NE(gap, INT_MAX) << "the picture shows the player's shirt left of VUVA's dress";
  // Each outline is a pixel wide: outlines meeting leave the dress 3 pixels right of the shirt.
  EXPECT_GE(gap, 2) << "the player is drawn into VUVA";
  EXPECT_LE(gap, 3) << "the player stands apart from VUVA";
}
