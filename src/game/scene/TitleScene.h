#pragma once
#include <filesystem>
#include <string_view>

#include "game/scene/AtlasSource.h"

namespace engine {
class Scene;
}

namespace App::scripts::System {

inline constexpr std::string_view kTitleScene = "Title";

// Where the title's files are: the atlases, the windows' texts, the sounds and
// the village's layout.
struct TitleAssets {
  AtlasSource atlases;
  std::filesystem::path uiDir;
  std::filesystem::path soundDir;
  std::filesystem::path villageFile;
};
TitleAssets TitleAssetsIn(const std::filesystem::path& assets);

// Builds the title scene: the camera over the village, the village with its
// bugs, the window registry with the title's windows (the title window, the
// name entry, the maker's logo, the dialog, the message window, the keyboard
// and a hidden left menu for it), the save data, and the managers kept across
// scenes (sound, analytics) and the screen fade. TitleModeManager runs it.
void BuildTitleScene(engine::Scene& scene, const TitleAssets& assets);

}  // namespace App::scripts::System
