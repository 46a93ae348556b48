// The map a designer edits opens in Tiled with its tiles: Debian's tmxrasterizer (package tiled)
// renders the source map, whose tileset the build puts beside the sprite sheets.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "TempDir.h"

namespace tinkerlight::world_content {
namespace {

std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(dir) / program;
    if (!dir.empty() && std::filesystem::exists(candidate)) return candidate;
  }
  return std::nullopt;
}

struct Coverage {
  double opaque = 0.0;  // share of pixels drawn fully opaque
  double grass = 0.0;   // share of pixels in the grass colours of the palette
};

Coverage Measure(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (loaded == nullptr) return {};
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (image == nullptr) return {};
  long opaque = 0;
  long grass = 0;
  const long total = static_cast<long>(image->w) * image->h;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = static_cast<const Uint8*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
    for (int x = 0; x < image->w; ++x) {
      const Uint8* p = row + std::ptrdiff_t{4} * x;
      opaque += p[3] == 255 ? 1 : 0;
      // leaf light #7cc257 and leaf #3f8a4a
      grass += (p[0] == 0x7c && p[1] == 0xc2 && p[2] == 0x57) || (p[0] == 0x3f && p[1] == 0x8a && p[2] == 0x4a);
    }
  }
  SDL_FreeSurface(image);
  return {static_cast<double>(opaque) / static_cast<double>(total),
          static_cast<double>(grass) / static_cast<double>(total)};
}

TEST(SourceMapInTiled, TheEditorDrawsTheTilesOfTheSourceMap) {
  const auto rasterizer = FindOnPath("tmxrasterizer");
  if (!rasterizer) GTEST_SKIP() << "tmxrasterizer is not installed (Debian package tiled; scripts/install-deps.sh)";
  const std::filesystem::path map = testing_support::SourceDir() / "content" / "world" / "world.tmj";
  ASSERT_TRUE(std::filesystem::exists(map.parent_path() / "../sprites/tiles.tsj"))
      << "the build puts the tileset beside the sprite sheets";
  testing_support::TempDir dir;
  const std::filesystem::path picture = dir.path() / "ground.png";
  // The editor's tools draw without a display.
  const std::string command = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" + dir.path().string() + "' '" +
                              rasterizer->string() + "' --show-layer ground '" + map.string() + "' '" +
                              picture.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Coverage coverage = Measure(picture);
  // The ground layer covers every cell; a tileset the editor cannot find draws nothing.
  EXPECT_GT(coverage.opaque, 0.99);
  EXPECT_GT(coverage.grass, 0.2);
}

}  // namespace
}  // namespace tinkerlight::world_content
