#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace App::scripts::UI {

// The village behind the title window as its file lays it out
// (content/world/title.json; docs/world.md, "Art and atlases"): the tiles of the plain
// village and of the mended one, the props both show and the villagers who
// come out once the world is mended. Plain data; the title background builds
// the scene objects.
struct TitleVillage {
  // A still picture whose frame's pivot sits on `position`, in tiles from the
  // village's lower-left corner.
  struct Prop {
    std::string atlas;
    std::string frame;
    engine::Vec2 position;
  };

  int columns = 0;
  int rows = 0;
  // Frame names of the tiles atlas, row 0 the bottom row.
  std::vector<std::string> plainTiles;
  std::vector<std::string> mendedTiles;
  std::vector<Prop> props;
  std::vector<Prop> villagers;

  const std::string& Tile(bool mended, int column, int row) const {
    return (mended ? mendedTiles : plainTiles)[static_cast<std::size_t>(row) * columns + column];
  }
};

// The most tiles a side the village may have: far beyond what the title shows.
inline constexpr int kTitleVillageMaxSide = 256;

// Nullopt, with the file and what is wrong in *error, when the file cannot be
// read or lays out no village the title can show.
std::optional<TitleVillage> ReadTitleVillage(const std::filesystem::path& file, std::string* error);
// The same for the file's text; `file` names it in the messages.
std::optional<TitleVillage> ParseTitleVillage(std::string_view text, const std::string& file, std::string* error);

}  // namespace App::scripts::UI
