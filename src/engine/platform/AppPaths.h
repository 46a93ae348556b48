#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the game keeps what outlives a run, following the XDG base
// directories: saves under $XDG_DATA_HOME/<app>, settings under
// $XDG_CONFIG_HOME/<app>, logs under $XDG_STATE_HOME/<app>. A root given on
// the command line holds all three instead (tests, portable installs).
struct AppPaths {
  std::filesystem::path data;
  std::filesystem::path config;
  std::filesystem::path state;

  static AppPaths Resolve(const std::string& appName, const std::optional<std::filesystem::path>& root = std::nullopt);
  // Creates the three folders. Returns why the data folder cannot be used (it
  // is not there and cannot be made, or is no folder), empty when it can. A
  // settings or log folder that cannot be made is only logged: the game runs
  // without them, and a data folder that may only be read still shows the
  // saved game.
  std::string CreateAll() const;
};

}  // namespace engine
