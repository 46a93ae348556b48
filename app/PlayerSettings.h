#pragma once
#include <filesystem>
#include <string>

#include "AppOptions.h"

namespace tinkerlight {

// What the player may set that is not progress: kept in settings.ini in the
// config folder, apart from the save data. Progress and the two volumes live
// in the save store.
struct PlayerSettings {
  WindowSize window{1280, 720};
  bool fullscreen = false;
  bool softwareRenderer = false;
  std::string analyticsEndpoint;
  std::string analyticsTrackingId;
  bool analyticsEnabled = true;

  static PlayerSettings Load(const std::filesystem::path& file);
  bool Save(const std::filesystem::path& file) const;
};

}  // namespace tinkerlight
